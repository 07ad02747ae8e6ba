// Builds a catalogue folder: db.mdb from SQL files, and the workgroup file db with the
// program's account. Usage: make_catalogue <output folder> <file.sql>...
#include "core/CatalogueAccount.h"
#include "core/WorkgroupFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kHashIterations = 60000;

// Runs a whole file through one sqlite3_exec call, which executes its statements one after another
// and stops at the first failing one; SQLite's message is printed and then freed.
bool runSqlFile(sqlite3* db, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_catalogue: cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray sql = file.readAll();
    char* message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "make_catalogue: %s: %s\n", qPrintable(path), message ? message : "error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make_catalogue <output folder> <file.sql>...\n");
        return 2;
    }
    const QDir out(args.at(1));
    QDir().mkpath(out.path());
    const QString dataPath = out.filePath(QStringLiteral("db.mdb"));
    const QString partial = dataPath + QStringLiteral(".partial");
    // The database is built in a .partial file so that a failed run never leaves a half-filled
    // db.mdb. A leftover from an earlier run is removed first, or sqlite3_open would open it and
    // add to its tables.
    QFile::remove(partial);

    sqlite3* db = nullptr;
    if (sqlite3_open(partial.toUtf8().constData(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "make_catalogue: cannot create %s\n", qPrintable(partial));
        return 1;
    }
    // One transaction covers all files. A failing file stops the loop, and without COMMIT nothing
    // is kept; the partial file is then deleted and the old db.mdb stays as it was.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int i = 2; ok && i < args.size(); ++i)
        ok = runSqlFile(db, args.at(i));
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The connection is closed before the partial file is removed or renamed.
    sqlite3_close(db);
    if (!ok) {
        QFile::remove(partial);
        return 1;
    }
    // QFile::rename does not overwrite an existing file, so the old db.mdb is removed first.
    QFile::remove(dataPath);
    if (!QFile::rename(partial, dataPath)) {
        std::fprintf(stderr, "make_catalogue: cannot write %s\n", qPrintable(dataPath));
        return 1;
    }

    const CatalogueAccount account = builtInCatalogueAccount();
    // The workgroup file is written only after db.mdb is in place, so a failure here still leaves
    // the new data file behind but ends with exit code 1.
    const QString failure = WorkgroupFile::create(out.filePath(QStringLiteral("db")), account.userName, account.password, kHashIterations);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "make_catalogue: workgroup file: %s\n", qPrintable(failure));
        return 1;
    }
    return 0;
}
