#pragma once

#include <QFile>
#include <QString>
#include <QTest>

// The shared test data beside the checkout (../shared): always there on CI,
// perhaps absent from a developer's checkout. One rule for every test that
// needs it: skip with a message where it is missing, fail under CI=true.
namespace SharedFixtures {

inline bool underCi()
{
    return qEnvironmentVariable("CI") == u"true";
}

// A Jet file of ../shared/fixtures/jet.
inline QString jet(const QString &name)
{
    return qEnvironmentVariable("KARTAVIA_SHARED_FIXTURES") + QStringLiteral("/jet/") + name;
}

} // namespace SharedFixtures

// Ends the test when the Jet file `name` is missing: a skip with a message,
// a failure under CI=true.
#define REQUIRE_JET_FIXTURE(name)                                                                                \
    do {                                                                                                         \
        if (!QFile::exists(SharedFixtures::jet(name))) {                                                         \
            if (SharedFixtures::underCi())                                                                       \
                QFAIL("The shared Jet test files are absent (../shared/fixtures/jet); CI always has them.");     \
            QSKIP("The shared Jet test files are absent (../shared/fixtures/jet); nothing to read.");            \
        }                                                                                                        \
    } while (false)
