/*
 * Checks that ProgramApplication, which must be the running qApp, catches an exception thrown out
 * of event delivery. It must report the exception's text once as a critical message and keep
 * delivering later events and timer slots.
 */
#include "shell/ProgramApplication.h"
#include "tests/support/MessageRecorder.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FailingReceiver final : public QObject
{
public:
    // Throws on a QEvent::User and handles any other event as usual.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("the library failed");
        return QObject::event(event);
    }
};

} // namespace

TEST(ProgramApplicationTest, AFaultThatEscapesAHandlerIsToldAndTheEventLoopGoesOn)
{
    ASSERT_NE(qobject_cast<ProgramApplication*>(qApp), nullptr);
    MessageRecorder messages;
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    // A handler that threw gives false from sendEvent, and the exception does not leave the call.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests.front().text, "the library failed");
    EXPECT_EQ(messages.requests.front().icon, MessageIcon::Critical);

    // A posted event and a timer's slot alike: the loop delivers what follows them.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    bool later = false;
    // The first zero timer throws, and the second must still run after it.
    QTimer::singleShot(0, [] { throw std::runtime_error("a slot failed"); });
    QTimer::singleShot(0, [&later] { later = true; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(later);
    // Three messages: one from sendEvent, one from the posted event, and one from the failing
    // slot.
    EXPECT_EQ(messages.requests.size(), 3);
}
