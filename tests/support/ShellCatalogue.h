#pragma once

#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "tests/support/TestCatalogue.h"

#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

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

    // Statements run on the copy through a connection of their own, each of them changing rows:
    // stored data the program's own (read-only) connection then finds.
    void change(const QStringList& statements) const
    {
        {
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("catalogueWriter"));
            writer.setDatabaseName(folder_.file("db.mdb"));
            ASSERT_TRUE(writer.open());
            QSqlQuery query(writer);
            for (const QString& statement : statements) {
                ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
                ASSERT_GT(query.numRowsAffected(), 0) << statement.toStdString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("catalogueWriter"));
    }
    const TestProgramFolder& folder() const { return folder_; }

private:
    TestProgramFolder folder_;
    bool connected_ = false;
};
