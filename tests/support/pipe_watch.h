#pragma once
// A watch on a named pipe for tests that a reader never waits on one: a
// pipe's open and read wait for a writer for ever, so a thread of the test
// found waiting there is noted and let go at once instead of hanging the
// test. A reader that only looks at the pipe without waiting (an open that
// does not block, to learn that it is no file) is not counted.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

/// Watches a named pipe: whenever a thread of this process waits in the
/// pipe's open or read for a writer, it is noted and the pipe is opened for
/// writing and closed again, which lets the reader go (it meets the end of
/// the file).
class tHlidacRoury {
public:
    explicit tHlidacRoury(const QString& aCesta) : fCesta(QFile::encodeName(aCesta)) {
        fVlakno = std::thread([this] {
            while (!fKonec) {
                // first who waits, then the release: a thread that began to
                // wait since the last turn is seen before it is let go
                if (NekdoCekaNaRoure()) fCekalo = true;
                if (const int fd = open(fCesta.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~tHlidacRoury() {
        fKonec = true;
        fVlakno.join();
    }
    /// A thread waited for a writer of a pipe (without this watch it would have hung).
    bool Cekalo() const { return fCekalo; }

private:
    /// Whether a thread of the process sleeps where the system keeps a
    /// pipe's reader that waits for a writer (its open or its read).
    static bool NekdoCekaNaRoure() {
        DIR* d = opendir("/proc/self/task");
        if (!d) return false;
        bool ceka = false;
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            const std::string cesta = std::string("/proc/self/task/") + e->d_name + "/wchan";
            const int fd = open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            char kde[64] = {};
            const ssize_t n = read(fd, kde, sizeof kde - 1);
            close(fd);
            if (n > 0 && (std::strcmp(kde, "wait_for_partner") == 0 || std::strncmp(kde, "pipe_read", 9) == 0 ||
                          std::strncmp(kde, "pipe_wait", 9) == 0))
                ceka = true;
        }
        closedir(d);
        return ceka;
    }

    QByteArray fCesta;
    std::atomic<bool> fKonec{false}, fCekalo{false};
    std::thread fVlakno;
};
