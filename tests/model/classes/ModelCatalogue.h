#pragma once

#include "core/CatalogueAccount.h"
#include "core/ModuleApplication.h"
#include "tests/support/TestCatalogue.h"

#include <gtest/gtest.h>

// A test connected to the model's fixture catalogue through the program's globals,
// with the English dictionary loaded.
class ModelCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const CatalogueAccount account = builtInCatalogueAccount();
        ASSERT_TRUE(oDatabase().Connect(folder.connectionString(account.userName, account.password)));
        oApplication().populateDictionary(QStringLiteral("en-EN"), QStringLiteral("en-EN"));
    }
    void TearDown() override
    {
        releaseApplication();
        releaseDatabase();
    }

    TestProgramFolder folder{QStringLiteral("model")};
};
