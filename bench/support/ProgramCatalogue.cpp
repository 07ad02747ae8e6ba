#include "bench/support/ProgramCatalogue.h"

#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <stdexcept>

void connectProgramCatalogue()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const bool connected = [] {
        const QString folder = QStringLiteral(QUENDRIX_PROGRAM_DIR);
        overrideProgramFolder(folder);
        QDir::setCurrent(folder);
        const CatalogueAccount account = builtInCatalogueAccount();
        const bool open = oDatabase().Connect(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Password=%1;User ID=%2;"
                                                             "Data Source=%3/db.mdb;Jet OLEDB:System database=%3/db")
                                                  .arg(account.password, account.userName, folder));
        // Registered after everything the connection made, so it runs first at exit.
        std::atexit(releaseDatabase);
        return open;
    }();
    if (!connected)
        throw std::runtime_error("the program catalogue cannot be opened");
}
