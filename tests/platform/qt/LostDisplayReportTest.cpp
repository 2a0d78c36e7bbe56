// The lost display's report as threads meet it: Qt's event reader and the
// main thread can both see the connection go at the same moment, and the
// user must still read the one line, once.
#include "qt/QtMessages.h"

#include <QGuiApplication>
#include <cerrno>
#include <gtest/gtest.h>
#include <latch>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct TEnded {
    int Status = -1;
    std::string Error;
};

// Runs `body` in a child process and returns how it ended and what it wrote
// to its standard error.
template <typename TBody> TEnded InChild(TBody body) {
    int error[2];
    if (pipe(error) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(error[1], STDERR_FILENO);
        body();
        _exit(0);
    }
    close(error[1]);
    TEnded ended;
    char buffer[256];
    for (ssize_t got; (got = read(error[0], buffer, sizeof buffer)) > 0;) {
        ended.Error.append(buffer, static_cast<std::size_t>(got));
    }
    close(error[0]);
    waitpid(child, &ended.Status, 0);
    return ended;
}

TEST(LostDisplayReport, TwoThreadsThatSeeTheLossAtOnceSayItOnce) {
    int argc = 3;
    char name[] = "platform_qt_tests", option[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    const QGuiApplication application(argc, argv);
    const ui::detail::TLostDisplayReport report;
    const std::string oneLine =
        std::string(program_invocation_short_name) + ": the display went away\n";
    // Both threads are let go together, over and over, so that their
    // reports overlap in some rounds on any machine with two cores.
    for (int round = 0; round < 1000; ++round) {
        const TEnded ended = InChild([] {
            std::latch together(2);
            auto meetTheLoss = [&together] {
                together.arrive_and_wait();
                qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            };
            std::thread reader(meetTheLoss);
            meetTheLoss();
            reader.join();
        });
        ASSERT_TRUE(WIFEXITED(ended.Status) && WEXITSTATUS(ended.Status) == 1)
            << "round " << round << ": status " << ended.Status;
        ASSERT_EQ(ended.Error, oneLine) << "round " << round;
    }
}

} // namespace
