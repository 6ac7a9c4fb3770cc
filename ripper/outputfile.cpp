// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/outputfile.h"

#include "ripper/ripfailure.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Ripper {

namespace {

// What a signal handler may touch: a fixed copy of the path and a flag.
char partialPath[4096];
// Set to 1 only after partialPath holds the whole path, and cleared before the handlers are reset,
// so the handler never unlinks a half-copied name.
volatile std::sig_atomic_t partialExists = 0;

// SIGPIPE is included because the progress lines go to a pipe: a reader that goes away ends the
// run like an interrupt and must not leave the partial file behind.
const int cleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void removePartialAndDie(int signal)
{
    if (partialExists)
        unlink(partialPath);
    // Restoring the default action and raising the signal again ends the process as that signal
    // would have, so the parent sees the same cause of death.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void armCleanup(const std::string &path)
{
    // A path too long for the fixed buffer gets no signal cleanup, but the destructor still
    // removes it when an exception ends the copy.
    if (path.size() >= sizeof partialPath)
        return;
    std::memcpy(partialPath, path.c_str(), path.size() + 1);
    partialExists = 1;
    for (int signal : cleanupSignals)
        std::signal(signal, removePartialAndDie);
}

void disarmCleanup()
{
    partialExists = 0;
    for (int signal : cleanupSignals)
        std::signal(signal, SIG_DFL);
}

} // namespace

OutputFile::OutputFile(std::string path)
    : m_path(std::move(path))
{
    // O_EXCL makes the existence check and the creation one step, so a file that appears just
    // before the open is still never overwritten.
    m_descriptor = open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_descriptor < 0) {
        if (errno == EEXIST)
            throw RipFailure(m_path + " already exists and is never overwritten");
        throw RipFailure("cannot create " + m_path + ": " + std::strerror(errno));
    }
    // Armed only after the file exists, so the handler never removes a file this run did not
    // create.
    armCleanup(m_path);
}

OutputFile::~OutputFile()
{
    // After finish() the descriptor is -1 and the file stays; otherwise the file is partial and is
    // removed here.
    if (m_descriptor < 0)
        return;
    close(m_descriptor);
    unlink(m_path.c_str());
    disarmCleanup();
}

void OutputFile::write(const unsigned char *data, std::size_t size)
{
    while (size > 0) {
        // write may take fewer bytes than asked; the loop advances by what was taken until all of
        // it is written.
        const ssize_t written = ::write(m_descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0 || errno == ENOSPC || errno == EDQUOT)
                throw RipFailure("disk full while writing " + m_path);
            throw RipFailure("cannot write " + m_path + ": " + std::strerror(errno));
        }
        data += written;
        size -= std::size_t(written);
    }
}

void OutputFile::finish()
{
    // Network and quota-limited file systems may report a failed write only here.
    const int result = close(m_descriptor);
    // Saved at once because unlink below may change errno.
    const int error = errno;
    // Set before any throw so the destructor does not close the descriptor again; this method must
    // then remove the file itself.
    m_descriptor = -1;
    if (result != 0) {
        unlink(m_path.c_str());
        disarmCleanup();
        if (error == ENOSPC || error == EDQUOT)
            throw RipFailure("disk full while writing " + m_path);
        throw RipFailure("cannot write " + m_path + ": " + std::strerror(error));
    }
    disarmCleanup();
}

} // namespace Ripper
