#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/Format.h"
#include "engine/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefsStore;

constexpr int kIntKeys = 100;
constexpr int kTextKeys = 20;

// Long enough that one flush spans many database pages.
std::string textFor(int counter, int index) {
    return eng::format("{0}:{1}:{2}", counter, index, std::string(400, 'w'));
}

// The writer in the child process: continues from the counter on disk, and after every flush
// that returned reports the counter it holds. Every seventh round starts with a full wipe, which
// must land in the same transaction as the rewrite that follows it. Runs until killed.
[[noreturn]] void writeUntilKilled(const fs::path& file, int reportFd) {
    alarm(20);  // never outlive a parent that went away
    PrefsStore store(file);
    int n = store.getInt("counter", 0);
    for (;;) {
        ++n;
        if (n % 7 == 0) store.deleteAll();
        for (int i = 0; i < kIntKeys; ++i)
            store.setInt(eng::format("k{0}", i), n);
        for (int i = 0; i < kTextKeys; ++i)
            store.setString(eng::format("s{0}", i), textFor(n, i));
        store.setInt("counter", n);
        store.flush();
        if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(2);
    }
}

// The last counter the child reported, or -1 when it reported none.
int lastReported(int readFd) {
    int last = -1;
    int value = 0;
    for (;;) {
        ssize_t got = ::read(readFd, &value, sizeof value);
        if (got < 0 && errno == EINTR) continue;
        if (got != static_cast<ssize_t>(sizeof value)) break;
        last = value;
    }
    return last;
}

TEST(PrefsCrash, AKilledWriterLeavesTheLastCompletedFlush) {
    testing_support::ScratchDir dir;
    const fs::path file = dir.path() / "prefs.db";
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE(eng::format("seed {0}", seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMs(2, 50);

    int floor = 0;  // the counter known to be on disk before this round
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(eng::format("round {0}", round));
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            writeUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped on its own, status " << status;
        const int reported = lastReported(fds[0]);
        ::close(fds[0]);

        testing_support::LogCapture log;
        PrefsStore store(file);
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        ASSERT_TRUE(testing_support::badCopiesOf(file).empty())
            << "a killed writer left a bad file";

        const int counter = store.getInt("counter", 0);
        const int completed = std::max(floor, reported);
        // The flush under way when the kill came may or may not have committed, nothing more.
        ASSERT_GE(counter, completed);
        ASSERT_LE(counter, completed + 1);
        if (counter == 0) {
            EXPECT_EQ(store.size(), 0u);
        } else {
            ASSERT_EQ(store.size(), static_cast<std::size_t>(kIntKeys + kTextKeys + 1));
            for (int i = 0; i < kIntKeys; ++i)
                ASSERT_EQ(store.getInt(eng::format("k{0}", i), -1), counter) << "k" << i;
            for (int i = 0; i < kTextKeys; ++i)
                ASSERT_EQ(store.getString(eng::format("s{0}", i)), textFor(counter, i)) << "s" << i;
        }
        floor = counter;
    }
    EXPECT_GT(floor, 0) << "the writer never completed a flush";
}

}  // namespace
