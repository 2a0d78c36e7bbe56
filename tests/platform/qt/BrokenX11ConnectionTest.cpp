// The lost display's report on X11 once the connection has failed: the
// server closes the program's connection (as `xkill` has it do), and the
// first thing Qt says after that, whatever it is, is the loss itself. Run on
// an X display of its own.
#include "qt/QtMessages.h"

#include <QGuiApplication>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

TEST(BrokenX11Connection, WhateverQtSaysNextIsTheOneLine) {
    int error[2];
    ASSERT_EQ(pipe(error), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(error[1], STDERR_FILENO);
        int argc = 3;
        char name[] = "platform_qt_x11_tests", option[] = "-platform", platform[] = "xcb";
        char* argv[] = {name, option, platform, nullptr};
        const QGuiApplication application(argc, argv);
        const ui::detail::TLostDisplayReport report;
        auto* ours = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        // A window of the program's, by which another client has the server
        // close the program's connection; a round trip then finds it closed.
        const xcb_window_t window = xcb_generate_id(ours);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(ours)).data;
        xcb_create_window(ours, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        free(xcb_get_input_focus_reply(ours, xcb_get_input_focus(ours), nullptr));
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        xcb_kill_client(other, window);
        free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
        free(xcb_get_input_focus_reply(ours, xcb_get_input_focus(ours), nullptr));
        // What Qt says when a shared-memory image cannot be made, as it does
        // while painting once its connection is gone.
        qWarning("QXcbShmImage: xcb_shm_create_segment() failed for size 42");
        _exit(0);
    }
    close(error[1]);
    std::string said;
    char buffer[256];
    for (ssize_t got; (got = read(error[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    close(error[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_EQ(said, std::string(program_invocation_short_name) + ": the display went away\n");
}

} // namespace
