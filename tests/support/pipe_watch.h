#pragma once
// A watch on a named pipe for tests that a reader never opens one: a
// pipe's open and read wait for a writer for ever, so a reader that opens
// it is noted and let go at once instead of hanging the test.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

/// Watches a named pipe: whenever a reader has it open (and would wait in
/// its open or read for a writer for ever), it is noted and let go at once.
class tHlidacRoury {
public:
    explicit tHlidacRoury(const QString& aCesta) : fCesta(QFile::encodeName(aCesta)) {
        fVlakno = std::thread([this] {
            while (!fKonec) {
                // opened without waiting only while a reader has the pipe open
                if (const int fd = open(fCesta.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                    struct stat st {};
                    if (fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) fCekalo = true;
                    close(fd);  // the reader meets the end of the file
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~tHlidacRoury() {
        fKonec = true;
        fVlakno.join();
    }
    /// A reader opened the pipe (without this watch it would have hung).
    bool Cekalo() const { return fCekalo; }

private:
    QByteArray fCesta;
    std::atomic<bool> fKonec{false}, fCekalo{false};
    std::thread fVlakno;
};
