/*
 * Lists the Video4Linux capture devices, opens one and reads raw frames from it. The source object
 * finds nodes under /dev and hands an open descriptor to a camera object, which reads the
 * supported formats once and owns the descriptor until it is destroyed. Streaming starts with the
 * first frame read and stops whenever a format is set, so the next read maps fresh buffers for the
 * new frame size. Another source can be installed in place of the system one.
 */
#include "platform/video_capture.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

int Xioctl(int fd, unsigned long request, void* arg) {
    int r;
    // A signal can interrupt an ioctl before it has done its work; that is no device failure, so
    // the call is repeated.
    do r = ioctl(fd, request, arg);
    while (r == -1 && errno == EINTR);
    return r;
}

/// A Video4Linux capture device read through memory-mapped buffers.
class tV4l2Kamera final : public iOtevrenaKamera {
public:
    explicit tV4l2Kamera(int fd) : fFd(fd) { NactiFormaty(); }
    ~tV4l2Kamera() override {
        // Stopping needs the descriptor still open: it issues ioctls on it and unmaps the buffers.
        Zastav();
        ::close(fFd);
    }

    std::vector<tNativniFormat> Formaty() const override { return fFormaty; }

    bool NastavFormat(const tNativniFormat& f) override {
        // Drivers may refuse a new format while buffers are allocated, and the old buffers may be
        // too small for it. The stream is not restarted here; the next CtiSnimek does that.
        Zastav();
        v4l2_format fmt{};
        fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        fmt.fmt.pix.width = uint32_t(f.Sirka);
        fmt.fmt.pix.height = uint32_t(f.Vyska);
        fmt.fmt.pix.pixelformat = f.FourCC;
        fmt.fmt.pix.field = V4L2_FIELD_NONE;
        // The driver may adjust the size or pixel format to what it supports and still report
        // success; AktualniFormat tells what is really in force.
        if (Xioctl(fFd, VIDIOC_S_FMT, &fmt) < 0) return false;
        if (f.Fps > 0) {
            v4l2_streamparm p{};
            p.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            p.parm.capture.timeperframe.numerator = 1000;
            // V4L2 takes the time per frame, the inverse of the rate, as a fraction. With 1000 as
            // the numerator three decimals survive: 29.97 fps becomes 1000/29970 s.
            p.parm.capture.timeperframe.denominator = uint32_t(std::lround(f.Fps * 1000));
            Xioctl(fFd, VIDIOC_S_PARM, &p);  // a device with a fixed rate keeps its own
        }
        return true;
    }

    tNativniFormat AktualniFormat() const override {
        v4l2_format fmt{};
        fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        tNativniFormat f;
        if (Xioctl(fFd, VIDIOC_G_FMT, &fmt) < 0) return f;
        f.FourCC = fmt.fmt.pix.pixelformat;
        f.Sirka = int(fmt.fmt.pix.width);
        f.Vyska = int(fmt.fmt.pix.height);
        v4l2_streamparm p{};
        p.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // A zero numerator would mean a division by zero; the rate then keeps its default, while
        // the format and size are still returned.
        if (Xioctl(fFd, VIDIOC_G_PARM, &p) == 0 && p.parm.capture.timeperframe.numerator)
            f.Fps = double(p.parm.capture.timeperframe.denominator) / p.parm.capture.timeperframe.numerator;
        return f;
    }

    bool CtiSnimek(tSurovySnimek& s, int aCekatMs) override {
        if (!fBezi && !Spust()) return false;
        pollfd pfd{fFd, POLLIN, 0};
        // Covers both a time-out (0) and an error (-1): either way there is no frame this time,
        // and the stream keeps running.
        if (::poll(&pfd, 1, aCekatMs) <= 0) return false;
        v4l2_buffer b{};
        b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        b.memory = V4L2_MEMORY_MMAP;
        if (Xioctl(fFd, VIDIOC_DQBUF, &b) < 0) return false;
        // The frame is described by the format the driver reports, not the one asked for;
        // bytesperline may exceed the width times the pixel size because of padding.
        v4l2_format fmt{};
        fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        Xioctl(fFd, VIDIOC_G_FMT, &fmt);
        s.FourCC = fmt.fmt.pix.pixelformat;
        s.Sirka = int(fmt.fmt.pix.width);
        s.Vyska = int(fmt.fmt.pix.height);
        s.BajtuNaRadek = int(fmt.fmt.pix.bytesperline);
        // bytesused is the filled part, which for compressed formats varies from frame to frame;
        // the mapped length caps it, so the copy stays inside the mapping.
        const size_t n = std::min<size_t>(b.bytesused, fBufery[b.index].second);
        s.Data = QByteArray(static_cast<const char*>(fBufery[b.index].first), qsizetype(n));
        // Only after the copy may the buffer go back to the driver, which is then free to
        // overwrite it. Without requeuing, the stream would run out of buffers.
        Xioctl(fFd, VIDIOC_QBUF, &b);
        return true;
    }

    tRozsahJasu RozsahJasu() const override {
        v4l2_queryctrl q{};
        q.id = V4L2_CID_BRIGHTNESS;
        tRozsahJasu r;
        // A missing or disabled control returns the default range; Rucne becomes true only when
        // the device has answered.
        if (Xioctl(fFd, VIDIOC_QUERYCTRL, &q) < 0 || (q.flags & V4L2_CTRL_FLAG_DISABLED)) return r;
        r.Min = q.minimum, r.Max = q.maximum, r.Krok = q.step, r.Vychozi = q.default_value;
        r.Rucne = true;
        return r;
    }
    int Jas() const override {
        v4l2_control c{V4L2_CID_BRIGHTNESS, 0};
        // 0 also stands for a failed read, so it does not prove that the brightness is 0.
        return Xioctl(fFd, VIDIOC_G_CTRL, &c) < 0 ? 0 : c.value;
    }
    bool NastavJas(int aJas) override {
        v4l2_control c{V4L2_CID_BRIGHTNESS, aJas};
        return Xioctl(fFd, VIDIOC_S_CTRL, &c) == 0;
    }

private:
    void NactiFormaty() {
        for (uint32_t i = 0;; ++i) {
            v4l2_fmtdesc d{};
            d.index = i;
            d.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            // The driver ends each enumeration by failing at the first index past the last entry;
            // this holds for the sizes and intervals below, too.
            if (Xioctl(fFd, VIDIOC_ENUM_FMT, &d) < 0) break;
            for (uint32_t j = 0;; ++j) {
                v4l2_frmsizeenum v{};
                v.index = j;
                v.pixel_format = d.pixelformat;
                // Only sizes listed one by one are taken. A format that gives a range with steps
                // adds no entry.
                if (Xioctl(fFd, VIDIOC_ENUM_FRAMESIZES, &v) < 0 || v.type != V4L2_FRMSIZE_TYPE_DISCRETE) break;
                for (uint32_t k = 0;; ++k) {
                    v4l2_frmivalenum iv{};
                    iv.index = k;
                    iv.pixel_format = d.pixelformat;
                    iv.width = v.discrete.width;
                    iv.height = v.discrete.height;
                    if (Xioctl(fFd, VIDIOC_ENUM_FRAMEINTERVALS, &iv) < 0 || iv.type != V4L2_FRMIVAL_TYPE_DISCRETE ||
                        !iv.discrete.numerator)
                        break;
                    // One entry for each combination of format, size and rate; an interval of 1/30
                    // s is stored as 30 fps.
                    fFormaty.push_back({d.pixelformat, int(v.discrete.width), int(v.discrete.height),
                                        double(iv.discrete.denominator) / iv.discrete.numerator});
                }
            }
        }
    }
    bool Spust() {
        v4l2_requestbuffers r{};
        r.count = 4;
        r.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        r.memory = V4L2_MEMORY_MMAP;
        // Four buffers are a request: the driver writes the number it granted into r.count, and
        // the loop goes by that.
        if (Xioctl(fFd, VIDIOC_REQBUFS, &r) < 0 || r.count < 1) return false;
        for (uint32_t i = 0; i < r.count; ++i) {
            v4l2_buffer b{};
            b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            b.memory = V4L2_MEMORY_MMAP;
            b.index = i;
            if (Xioctl(fFd, VIDIOC_QUERYBUF, &b) < 0) return false;
            void* m = mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, fFd, b.m.offset);
            if (m == MAP_FAILED) return false;
            fBufery.emplace_back(m, b.length);
            // Each buffer is queued before streaming starts, so the driver has somewhere to put
            // the first frames.
            if (Xioctl(fFd, VIDIOC_QBUF, &b) < 0) return false;
        }
        v4l2_buf_type t = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        fBezi = Xioctl(fFd, VIDIOC_STREAMON, &t) == 0;
        return fBezi;
    }
    void Zastav() {
        // The order matters: the stream stops first, then the mappings go, and only then are the
        // buffers released. With nothing started the list is empty, so calling this again does no
        // harm.
        if (fBezi) {
            v4l2_buf_type t = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            Xioctl(fFd, VIDIOC_STREAMOFF, &t);
            fBezi = false;
        }
        for (auto& [m, n] : fBufery) munmap(m, n);
        fBufery.clear();
        // The count stays 0, which asks the driver to free its buffers.
        v4l2_requestbuffers r{};
        r.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        r.memory = V4L2_MEMORY_MMAP;
        Xioctl(fFd, VIDIOC_REQBUFS, &r);
    }

    int fFd;
    bool fBezi = false;
    std::vector<tNativniFormat> fFormaty;
    std::vector<std::pair<void*, size_t>> fBufery;
};

class tSystemoveKamery final : public iZdrojKamer {
public:
    std::vector<tZarizeniKamery> Zarizeni() const override {
        std::vector<tZarizeniKamery> z;
        // Device nodes are neither regular files nor directories; QDir lists them only with the
        // System filter.
        QStringList jmena = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System);
        // Compares the number after "video", so video2 comes before video10, which a plain text
        // sort would reverse.
        std::sort(jmena.begin(), jmena.end(), [](const QString& a, const QString& b) {
            return a.mid(5).toInt() < b.mid(5).toInt();
        });
        for (const QString& j : jmena) {
            const QString cesta = QStringLiteral("/dev/") + j;
            const int fd = ::open(cesta.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
            if (fd < 0) continue;
            v4l2_capability c{};
            const bool ok = Xioctl(fd, VIDIOC_QUERYCAP, &c) == 0;
            ::close(fd);
            // One driver may serve several nodes: capabilities then describes the whole device and
            // device_caps just this node. Using the latter, where present, leaves out nodes that
            // cannot capture.
            const uint32_t caps = (c.capabilities & V4L2_CAP_DEVICE_CAPS) ? c.device_caps : c.capabilities;
            if (!ok || !(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING)) continue;
            z.push_back({QString::fromUtf8(reinterpret_cast<const char*>(c.card)), cesta});
        }
        return z;
    }
    std::unique_ptr<iOtevrenaKamera> Otevri(const QString& aOdkaz) const override {
        if (!aOdkaz.startsWith(QStringLiteral("/dev/video"))) return nullptr;  // only capture devices
        const int fd = ::open(aOdkaz.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
        if (fd < 0) return nullptr;
        // The camera object takes over the descriptor and closes it in its destructor.
        return std::make_unique<tV4l2Kamera>(fd);
    }
};

const tSystemoveKamery kSystemove;
const iZdrojKamer* gZdroj = nullptr;

}  // namespace

const iZdrojKamer& ZdrojKamer() { return gZdroj ? *gZdroj : kSystemove; }
// Keeps only the address, so the source must live as long as it is installed; null brings the
// system cameras back.
void InstalujZdrojKamer(const iZdrojKamer* aZdroj) { gZdroj = aZdroj; }

QString FourCCText(uint32_t f) {
    QString s;
    // The first character sits in the lowest byte: 0x56595559 gives 59 55 59 56, "YUYV".
    for (int i = 0; i < 4; ++i) s += QChar(char((f >> (8 * i)) & 0xFF));
    return s;
}
