#pragma once

#include <QString>
#include <QTemporaryDir>

// A program folder of its own for one test: a copy of a built catalogue (db.mdb and db)
// in a temporary folder, installed as the program folder while the object lives.
class TestProgramFolder
{
public:
    // fixture: a folder name below the build's fixtures folder ("tiny"), or empty for none.
    explicit TestProgramFolder(const QString& fixture = QStringLiteral("tiny"));
    ~TestProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // The connection string start-up builds for this folder, with the given account.
    QString connectionString(const QString& user, const QString& password) const;

private:
    QTemporaryDir dir_;
};

// The build's folder of test fixtures (set by ctest).
QString fixturesFolder();

// Connects the program's catalogue connection (oDatabase) to the catalogue in a folder with
// the built-in account, as start-up does: the build's program folder when none is given.
bool connectCatalogue(const QString& folder = qEnvironmentVariable("QUENDRIX_PROGRAM_DIR"));
