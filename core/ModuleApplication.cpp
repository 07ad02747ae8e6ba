/*
 * Holds the program's shared objects and runs start-up. The database and application objects are
 * created on first use, and runProgram releases them on every way out. Main takes a
 * single-instance lock and builds the connection string from the configured account. It refuses a
 * catalogue that does not open or lacks tables, loads two polynomials and shows the main window;
 * runProgram turns the outcome into an exit code.
 */
#include "core/ModuleApplication.h"

#include "core/CatalogueAccount.h"
#include "core/CatalogueTables.h"
#include "core/DatabaseException.h"
#include "core/MessageSink.h"
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>
#include <optional>

namespace {

// Function-local statics build the objects on first call rather than at static initialisation, and
// a released object is built again on its next use.
std::unique_ptr<clsDatabase>& databaseSlot()
{
    static std::unique_ptr<clsDatabase> database;
    return database;
}

std::unique_ptr<clsApplication>& applicationSlot()
{
    static std::unique_ptr<clsApplication> application;
    return application;
}

// Plain globals read and written through the accessors below; Main clears abortSelection on each
// start.
bool abortSelection = false;
std::uint8_t menuChoice = 0;

void loadMeanTemperaturePolynomial(clsPolynomial& polynomial, const QString& id, const QString& name)
{
    // Only rows of fType 4 are read. An id with no such row leaves the polynomial untouched, its
    // name included.
    Recordset row = oDatabase().Execute(QStringLiteral("Select * from tPolynomials where fPolynomialID=? and fType=4"), {id});
    if (row.isEOF())
        return;
    polynomial.setName(name);
    for (int i = 1; i <= 10; ++i)
        polynomial.setC(i, row.value(QStringLiteral("fC%1").arg(i)).toDouble());
}

// Why the catalogue cannot serve the program: the file concerned and the reasons.
struct CatalogueFault
{
    QString file;
    QStringList reasons;
};

std::optional<CatalogueFault> catalogueFault(const QString& catalogueFile)
{
    // A failed open yields its kept error instead of raising it. A fault that names its own file
    // is reported under that file.
    if (!oDatabase().Connect(QString())) {
        const DatabaseError* error = oDatabase().Error();
        if (!error)
            return CatalogueFault{catalogueFile, {QStringLiteral("The catalogue cannot be opened.")}};
        return CatalogueFault{error->File.isEmpty() ? catalogueFile : error->File, error->Details};
    }
    // The table check runs queries and may raise; its fault becomes a reason, like a failed open.
    try {
        if (const QStringList missing = missingCatalogueTables(oDatabase()); !missing.isEmpty())
            return CatalogueFault{catalogueFile, {QStringLiteral("It lacks the tables %1.").arg(missing.join(QStringLiteral(", ")))}};
    } catch (const DatabaseException& e) {
        return CatalogueFault{catalogueFile, {e.description()}};
    }
    return std::nullopt;
}

void reportUnusableCatalogue(const CatalogueFault& fault)
{
    MsgBox(QStringLiteral("Quendrix cannot open its catalogue:\n%1\n\n%2").arg(fault.file, fault.reasons.join(QLatin1Char('\n'))),
           MessageIcon::Critical);
}

} // namespace

clsDatabase& oDatabase()
{
    auto& slot = databaseSlot();
    if (!slot)
        slot = std::make_unique<clsDatabase>();
    return *slot;
}

void releaseDatabase()
{
    databaseSlot().reset();
}

clsApplication& oApplication()
{
    auto& slot = applicationSlot();
    if (!slot)
        slot = std::make_unique<clsApplication>();
    return *slot;
}

void releaseApplication()
{
    applicationSlot().reset();
}

void loadDictionary(const QString& language)
{
    try {
        // A catalogue fault is shown in a message box instead of reaching the caller.
        oApplication().populateDictionary(QStringLiteral("en-EN"), language);
    } catch (const DatabaseException& e) {
        MsgBox(e.description());
    }
}

clsPolynomial& oPolynomialTEM()
{
    static clsPolynomial polynomial;
    return polynomial;
}

clsPolynomial& oPolynomialTCM()
{
    static clsPolynomial polynomial;
    return polynomial;
}

bool AbortSelection() { return abortSelection; }
void setAbortSelection(bool value) { abortSelection = value; }

std::uint8_t MenuChoice() { return menuChoice; }
void setMenuChoice(std::uint8_t value) { menuChoice = value; }

bool isAlphaVersion() { return false; }

QString defaultInstanceLockPath()
{
    // Where the runtime location is empty, the temporary folder is used instead.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/quendrix.lock");
}

StartOutcome Main(StartupWindows& windows, const QString& instanceLockPath)
{
    windows.showSplash();
    // Lets the splash screen paint before the slower work below.
    QCoreApplication::processEvents();

    setAbortSelection(false);

    // Held until the program ends; a lock left by a crashed instance is taken over.
    static std::unique_ptr<QLockFile> instanceLock;
    instanceLock = std::make_unique<QLockFile>(instanceLockPath);
    instanceLock->setStaleLockTime(0);
    // tryLock(0) does not wait, so a second start fails at once. Each refused path below resets
    // the lock, which releases the file before returning.
    if (!instanceLock->tryLock(0)) {
        instanceLock.reset();
        MsgBox(QStringLiteral("Another copy of Quendrix is already running."), MessageIcon::Information);
        return StartOutcome::AlreadyRunning;
    }

    const CatalogueAccount account = configuredCatalogueAccount();

    const QString folder = programFolder();
    const QString catalogueFile = folder + QStringLiteral("/db.mdb");
    QString refusal;
    const QString connection = catalogueConnectionString(folder, account, refusal);
    // An empty string comes only from a refusal, since a built string always starts with the
    // provider.
    if (connection.isEmpty()) {
        MsgBox(refusal, MessageIcon::Critical);
        instanceLock.reset();
        return StartOutcome::Refused;
    }
    oDatabase().setConnectionString(connection);
    if (const std::optional<CatalogueFault> fault = catalogueFault(catalogueFile)) {
        reportUnusableCatalogue(*fault);
        // The connection is closed before refusing, and runProgram then releases the database
        // object.
        oDatabase().CloseConnection();
        instanceLock.reset();
        return StartOutcome::Refused;
    }

    // A damaged polynomial table is reported and start-up goes on with blank polynomials.
    try {
        loadMeanTemperaturePolynomial(oPolynomialTEM(), QStringLiteral("R407CTEM"), QStringLiteral("Polynomial TEM"));
        loadMeanTemperaturePolynomial(oPolynomialTCM(), QStringLiteral("R407CTCM"), QStringLiteral("Polynomial TCM"));
    } catch (const DatabaseException& e) {
        MsgBox(e.description());
    }

    windows.showMainWindow();
    return StartOutcome::Started;
}

int runProgram(StartupWindows& windows, const QString& instanceLockPath)
{
    struct ReleaseGlobals
    {
        // Runs on every return, including after the event loop ends, and releases the application
        // before the database.
        ~ReleaseGlobals()
        {
            releaseApplication();
            releaseDatabase();
        }
    } releaseOnEveryWayOut;

    switch (Main(windows, instanceLockPath)) {
    case StartOutcome::Started:
        // Only a successful start enters the event loop, whose code becomes the exit code.
        return QCoreApplication::exec();
    case StartOutcome::AlreadyRunning:
        return 0;
    case StartOutcome::Refused:
        break;
    }
    // A refused start exits with 1, while a start that found another copy running exits with 0.
    return 1;
}
