/*
 * Gives each test its own program folder. The constructor copies a fixture's db.mdb and db into
 * the temporary folder and installs that as the program folder, the destructor installs an empty
 * path instead, and connection strings come from the builder that start-up uses.
 */
#include "tests/support/TestCatalogue.h"

#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "core/ProgramFolder.h"

#include <QFile>

QString fixturesFolder()
{
    return qEnvironmentVariable("QUENDRIX_FIXTURES_DIR");
}

bool connectCatalogue(const QString& folder)
{
    QString refusal;
    return oDatabase().Connect(catalogueConnectionString(folder, builtInCatalogueAccount(), refusal));
}

TestProgramFolder::TestProgramFolder(const QString& fixture)
{
    // An empty fixture copies nothing, which leaves the folder for the caller to fill, as
    // ShellCatalogue does with the program's own catalogue.
    if (!fixture.isEmpty()) {
        for (const char* name : {"db.mdb", "db"})
            QFile::copy(fixturesFolder() + "/" + fixture + "/" + name, dir_.filePath(name));
    }
    overrideProgramFolder(dir_.path());
}

TestProgramFolder::~TestProgramFolder()
{
    overrideProgramFolder(QString());
}

QString TestProgramFolder::connectionString(const QString& user, const QString& password) const
{
    QString refusal;
    return catalogueConnectionString(path(), CatalogueAccount{user, password}, refusal);
}
