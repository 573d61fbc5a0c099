/*
 * Runs every gtest case under a QCoreApplication, first exiting 1 when a value-parameterised case
 * lacks a name.
 */
#include "case_names.h"
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests) && !everyValueCaseNamed()) return 1;
    return RUN_ALL_TESTS();
}
