#pragma once

#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "tests/support/TestCatalogue.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

// A program folder with a copy of a built catalogue (the program's own, or a fixture),
// connected; the user's settings start empty and the globals are released at the end.
class ShellCatalogue
{
public:
    explicit ShellCatalogue(const QString& fixture = QString()) : folder_(fixture)
    {
        QSettings().clear();
        if (fixture.isEmpty()) {
            for (const char* name : {"db.mdb", "db"})
                QFile::copy(qEnvironmentVariable("QUENDRIX_PROGRAM_DIR") + "/" + name, folder_.file(name));
        }
        const CatalogueAccount account = builtInCatalogueAccount();
        connected_ = oDatabase().Connect(folder_.connectionString(account.userName, account.password));
    }
    ~ShellCatalogue()
    {
        releaseApplication();
        releaseDatabase();
        QSettings().clear();
    }
    bool connected() const { return connected_; }
    const TestProgramFolder& folder() const { return folder_; }

private:
    TestProgramFolder folder_;
    bool connected_ = false;
};
