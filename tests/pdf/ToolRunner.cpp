/*
 * Runs an external program with fork and execvp and collects its exit code and output. The child's
 * stdout and stderr go to two unlinked temporary files rather than pipes, so a tool that writes a
 * lot never blocks while the parent waits. Both files are read back only after the child ends.
 */
#include "tests/pdf/ToolRunner.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readAll(int descriptor)
{
    // Reading starts with a seek back to 0, because the child's writes moved the shared file
    // offset to the end.
    std::string text;
    ::lseek(descriptor, 0, SEEK_SET);
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(descriptor, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

int temporaryDescriptor()
{
    char name[] = "/tmp/quendrix-tool-XXXXXX";
    // Unlinking right after mkstemp leaves the file alive only while its descriptor stays open.
    const int descriptor = ::mkstemp(name);
    ::unlink(name);
    return descriptor;
}

} // namespace

ToolResult RunTool(const std::vector<std::string>& arguments)
{
    const int out = temporaryDescriptor();
    const int err = temporaryDescriptor();
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execvp(argv[0], argv.data());
        // This is reached only when execvp fails; 127 is the exit code ToolResult documents for a
        // tool that cannot be started.
        const std::string message = "cannot start " + arguments.front() + "\n";
        [[maybe_unused]] const auto written = ::write(2, message.data(), message.size());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);

    ToolResult result;
    // A tool ended by a signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readAll(out);
    result.err = readAll(err);
    ::close(out);
    ::close(err);
    return result;
}
