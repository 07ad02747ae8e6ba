/*
 * Connects a catalogue as the global database connection: the engine's fixture through the
 * built-in account, or the program's sample catalogue. Construction and destruction both clear the
 * shared refrigerant object and the abort flag, and destruction also releases the database.
 * Derived tests build conditions with conditions(), load compressors with load and read results
 * through value. names and keys turn message lists into string lists comparable in expectations.
 */
#pragma once

#include "tests/support/QtPrinters.h"
#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "engine/CompressorCalculation.h"
#include "engine/formTimeout.h"
#include "model/SHARED.h"
#include "model/clsCompressor.h"
#include "model/clsMessages.h"
#include "model/clsProjectConditions.h"
#include "model/clsRefprop.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <ostream>

// The engine's fixture catalogue (or the program's sample catalogue) as the global
// connection, with a fresh shared refrigerant object per test.
class EngineCatalogue : public ::testing::Test
{
protected:
    enum class Catalogue { Fixture, Sample };

    // The fixture folder is "engine"; the sample catalogue uses an empty folder and its own
    // connection.
    explicit EngineCatalogue(Catalogue catalogue = Catalogue::Fixture)
        : folder(catalogue == Catalogue::Fixture ? QStringLiteral("engine") : QString())
    {
        if (catalogue == Catalogue::Sample) {
            EXPECT_TRUE(connectCatalogue());
        } else {
            const CatalogueAccount account = builtInCatalogueAccount();
            EXPECT_TRUE(oDatabase().Connect(folder.connectionString(account.userName, account.password)));
        }
        // Cleared so no refrigerant object from an earlier test is reused.
        setSharedRefprop(nullptr);
        setAbortSelection(false);
    }

    ~EngineCatalogue() override
    {
        setSharedRefprop(nullptr);
        // The database is released between the two resets so the next test connects afresh.
        releaseDatabase();
        setAbortSelection(false);
    }

    // The usual conditions: -5 °C / 45 °C, 10 K superheat, 5 K subcooling, full step,
    // 400 V at 50 Hz, no oil cooling and no economizer.
    static std::shared_ptr<clsProjectConditions> conditions(double ted = -5, double tcd = 45)
    {
        auto c = std::make_shared<clsProjectConditions>();
        c->setTEvaporatingDew(ted);
        c->setTCondensationDew(tcd);
        c->setSuperHeat(10);
        c->setSubCooling(5);
        c->setStepCapacity(100);
        c->setMotorSize(-1);
        c->setMotorVoltage(400);
        c->setMotorHz(50);
        c->setMotorRPM(1450);
        c->setOilCooling(60);
        c->setInverterFrequency(50);
        return c;
    }

    std::unique_ptr<clsCompressor> load(const QString& refrigerant, const QString& serie, const QString& model,
                                        const clsProjectConditions& c)
    {
        auto compressor = std::make_unique<clsCompressor>();
        // The economizer flag is whether EcoCalculateMode is nonzero; the step capacity is
        // narrowed to 8 bits, where 100 fits.
        EXPECT_TRUE(compressor->GetCompressorFromDb(oDatabase(), c, refrigerant, serie, model, c.MotorHz(),
                                                    c.MotorRPM(), c.MotorSize(), c.EcoCalculateMode() != 0,
                                                    static_cast<std::uint8_t>(c.StepCapacity())));
        // Voltage is set on the motor only after the compressor has been read from the catalogue.
        compressor->Motor().setVoltage(static_cast<int>(c.MotorVoltage()));
        return compressor;
    }

    static double value(const clsCompressor& compressor, const QString& symbol)
    {
        const clsVariable* variable = compressor.Variables().Item(symbol);
        // A missing symbol records a failure and returns 0 so the test can go on.
        EXPECT_NE(variable, nullptr) << symbol.toStdString();
        return variable ? variable->value().toDouble() : 0.0;
    }

    TestProgramFolder folder;
    formTimeout timeout;
};

// "Name" of every message in a list, in order.
inline QStringList names(const clsMessages& list)
{
    QStringList result;
    for (const clsMessage* message : list)
        result << message->Name();
    return result;
}

// Shortens "messages.messageNN" lists in expectations.
inline QStringList keys(std::initializer_list<const char*> numbers)
{
    QStringList result;
    for (const char* number : numbers)
        result << QStringLiteral("messages.message") + QLatin1String(number);
    return result;
}
