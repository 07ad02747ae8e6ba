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
    const CatalogueAccount account = builtInCatalogueAccount();
    return oDatabase().Connect(QStringLiteral("Password=%1;User ID=%2;Data Source=%3/db.mdb;"
                                              "Jet OLEDB:System database=%3/db")
                                   .arg(account.password, account.userName, folder));
}

TestProgramFolder::TestProgramFolder(const QString& fixture)
{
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
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Password=%1;User ID=%2;Data Source=%3/db.mdb;"
                          "Persist Security Info=True;Jet OLEDB:System database=%3/db")
        .arg(password, user, path());
}
