#include "core/ModuleApplication.h"

#include "core/CatalogueAccount.h"
#include "core/DatabaseException.h"
#include "core/MessageSink.h"
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace {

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

bool abortSelection = false;
std::uint8_t menuChoice = 0;

void loadMeanTemperaturePolynomial(clsPolynomial& polynomial, const QString& id, const QString& name)
{
    Recordset row = oDatabase().Execute(QStringLiteral("Select * from tPolynomials where fPolynomialID=? and fType=4"), {id});
    if (row.isEOF())
        return;
    polynomial.setName(name);
    for (int i = 1; i <= 10; ++i)
        polynomial.setC(i, row.value(QStringLiteral("fC%1").arg(i)).toDouble());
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
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/quendrix.lock");
}

bool Main(StartupWindows& windows, const QString& instanceLockPath)
{
    windows.showSplash();
    QCoreApplication::processEvents();

    setAbortSelection(false);

    // Held until the program ends; a lock left by a crashed instance is taken over.
    static std::unique_ptr<QLockFile> instanceLock;
    instanceLock = std::make_unique<QLockFile>(instanceLockPath);
    instanceLock->setStaleLockTime(0);
    if (!instanceLock->tryLock(0)) {
        instanceLock.reset();
        MsgBox(QStringLiteral("Another copy of Quendrix is already running."), MessageIcon::Information);
        return false;
    }

    const CatalogueAccount account = configuredCatalogueAccount();

    QString refusal;
    const QString connection = catalogueConnectionString(programFolder(), account, refusal);
    if (connection.isEmpty()) {
        MsgBox(refusal);
        instanceLock.reset();
        return false;
    }
    oDatabase().setConnectionString(connection);
    if (!oDatabase().Connect(QString())) {
        const DatabaseError* error = oDatabase().Error();
        MsgBox(error ? error->Description : QString());
        instanceLock.reset();
        return false;
    }

    // A damaged polynomial table is reported and start-up goes on with blank polynomials.
    try {
        loadMeanTemperaturePolynomial(oPolynomialTEM(), QStringLiteral("R407CTEM"), QStringLiteral("Polynomial TEM"));
        loadMeanTemperaturePolynomial(oPolynomialTCM(), QStringLiteral("R407CTCM"), QStringLiteral("Polynomial TCM"));
    } catch (const DatabaseException& e) {
        MsgBox(e.description());
    }

    windows.showMainWindow();
    return true;
}
