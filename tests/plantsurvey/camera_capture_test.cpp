// Taking frames from a camera: the device list's unique names, the usable
// formats, the bitmap file of a frame, and the reading on a worker thread
// handing frames to the main thread only while the receiver is ready.
#include <QCoreApplication>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

#include "plantsurvey/camera_capture.h"
#include "support/event_pump.h"
#include "support/synthetic_camera.h"

namespace {

// Installs a camera source for one scope and removes it even when an ASSERT leaves the test early.
// Declare it after the source and before the capture object, so that the capture closes first and
// the source is destroyed last.
struct ZdrojKamerGuard {
    explicit ZdrojKamerGuard(const iZdrojKamer* z) { InstalujZdrojKamer(z); }
    ~ZdrojKamerGuard() { InstalujZdrojKamer(nullptr); }
};

// Bitmap header fields are little-endian and may be unaligned, which qFromLittleEndian handles.
// There is no range check, so the size of b must be asserted beforehand.
uint32_t U32(const QByteArray& b, int at) { return qFromLittleEndian<uint32_t>(b.constData() + at); }

TEST(CameraDevices, NamesAreMadeUniqueAndLinksTellDevicesApart) {
    TCameraDeviceDetailsList l;
    l.Populate({{QStringLiteral("Camera"), QStringLiteral("/dev/video0")},
                {QStringLiteral("Jiná"), QStringLiteral("/dev/video1")},
                {QStringLiteral("camera"), QStringLiteral("/dev/video2")},
                {QStringLiteral("Camera"), QStringLiteral("/dev/video3")}});
    ASSERT_EQ(l.Count(), 4);
    // Names are compared without regard to case and numbered in list order, so "camera" is the
    // second of three. Each keeps its own spelling, and a name that occurs once gets no number.
    EXPECT_EQ(l[0].sUniqueName, QStringLiteral("Camera (1)"));
    EXPECT_EQ(l[1].sUniqueName, QString::fromUtf8("Jiná"));
    EXPECT_EQ(l[2].sUniqueName, QStringLiteral("camera (2)"));
    EXPECT_EQ(l[3].sUniqueName, QStringLiteral("Camera (3)"));
    EXPECT_EQ(l.FindDeviceByName(QStringLiteral("CAMERA")), 3);  // the last one
    EXPECT_EQ(l.FindDeviceByUniqueName(QStringLiteral("camera (1)")), 0);
    EXPECT_EQ(l.FindDeviceBySymbolicLink(QStringLiteral("/dev/video2")), 2);
    // Links, unlike names, are compared with case.
    EXPECT_EQ(l.FindDeviceBySymbolicLink(QStringLiteral("/DEV/video2")), -1);
    EXPECT_FALSE(l.DeviceExists(QStringLiteral("Žádná")));
    // Filling the list again replaces the old devices, so the single "Camera" loses its number.
    l.Populate({{QStringLiteral("Camera"), QStringLiteral("/dev/video0")}});
    EXPECT_EQ(l[0].sUniqueName, QStringLiteral("Camera"));
}

TEST(CameraCapture, OnlySupportedFormatsOfAtLeast24FramesASecondAreUsable) {
    tSyntetickeKamery k = tSyntetickeKamery::Webkamera();
    // YUYV itself is convertible, so this device has no usable format purely because of its 15
    // frames a second.
    k.fZarizeni.push_back({{QStringLiteral("Pomalá"), QStringLiteral("/dev/video1")},
                           {{FourCC('Y', 'U', 'Y', 'V'), 640, 480, 15}}});
    const ZdrojKamerGuard g(&k);
    TCameraCapture c;
    ASSERT_TRUE(c.OpenDeviceSource(QStringLiteral("/dev/video0")));
    ASSERT_EQ(c.VideoFormats().size(), 3u);  // not the 15 fps one, not the compressed one
    EXPECT_EQ(c.VideoFormats()[0].iFrameWidth, 640);
    // Position 2 of the filtered list carries media index 4, so the index is not the position in
    // this list.
    EXPECT_EQ(c.VideoFormats()[2].iMediaIndex, 4);
    EXPECT_EQ(c.VideoFormats()[2].iFramesPerSecond, 25);
    EXPECT_EQ(c.Brightness().FMax, 0);  // no brightness control
    EXPECT_EQ(c.GetBrightness(), 0);
    ASSERT_TRUE(c.SetVideoFormat(1));
    TVideoFormat f;
    ASSERT_TRUE(c.GetCurrentFormat(f));
    EXPECT_EQ(f.iFrameWidth, 320);
    EXPECT_EQ(c.VideoInfo().iVideoWidth, 320);
    // A device without usable formats still opens; callers have to check for an empty list
    // themselves.
    ASSERT_TRUE(c.OpenDeviceSource(QStringLiteral("/dev/video1")));
    EXPECT_TRUE(c.VideoFormats().empty());
    EXPECT_FALSE(c.OpenDeviceSource(QStringLiteral("/dev/video9")));
    // The failed call also leaves the previously opened /dev/video1 closed.
    EXPECT_FALSE(c.GetSourceOpen());
    EXPECT_FALSE(c.OpenDeviceSource(QString()));
}

TEST(CameraFrames, TheBitmapFileHasItsHeadersAndShowsTheFrameUpright) {
    // a 4 x 2 RGB frame: the top row red, the bottom row blue
    tSurovySnimek s;
    s.FourCC = FourCC('R', 'G', 'B', '3');
    s.Sirka = 4, s.Vyska = 2, s.BajtuNaRadek = 12;
    s.Data = QByteArray(24, '\0');
    // Each pixel takes three bytes in the order R, G, B, and the second row starts at byte 12.
    for (int x = 0; x < 4; ++x) s.Data[x * 3] = char(255), s.Data[12 + x * 3 + 2] = char(255);
    TCameraVideoFormatInfo info{4, 2, 4, 2, 1, s.FourCC};
    QString chyba;
    QByteArray b;
    ASSERT_TRUE(TCameraSampleConverter::DataFromSample(s, info, chyba, b)) << chyba.toStdString();
    // 14 bytes of file header, 40 of info header and 4 x 2 pixels of 4 bytes: 54 + 32 = 86.
    ASSERT_EQ(b.size(), 54 + 32);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(b, 2), 86u);
    EXPECT_EQ(U32(b, 10), 54u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), 4u);
    EXPECT_EQ(int32_t(U32(b, 22)), 2);  // rows bottom up
    EXPECT_EQ(qFromLittleEndian<uint16_t>(b.constData() + 28), 32);
    const QImage i = QImage::fromData(b, "BMP");
    ASSERT_FALSE(i.isNull());
    EXPECT_EQ(QColor(i.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(i.pixel(3, 1)), QColor(0, 0, 255));

    // YUYV rows come top down and say so
    tSurovySnimek y;
    y.FourCC = FourCC('Y', 'U', 'Y', 'V');
    y.Sirka = 2, y.Vyska = 2, y.BajtuNaRadek = 4;
    // Each four bytes hold Y, U, Y, V for two pixels. Luma 0xEB is 235 and 0x10 is 16, the ends of
    // the video range; they must be stretched to about 255 and 0, since unstretched values would
    // miss both limits below.
    y.Data = QByteArray("\xEB\x80\xEB\x80\x10\x80\x10\x80", 8);  // white over black
    TCameraVideoFormatInfo iy{2, 2, 2, 2, 1, y.FourCC};
    ASSERT_TRUE(TCameraSampleConverter::DataFromSample(y, iy, chyba, b));
    // A negative height marks a bitmap whose first stored row is the top one.
    EXPECT_EQ(int32_t(U32(b, 22)), -2);
    const QImage j = QImage::fromData(b, "BMP");
    EXPECT_GT(qGray(j.pixel(0, 0)), 240);
    EXPECT_LT(qGray(j.pixel(1, 1)), 15);

    // a frame of another size than expected: refused with its text; a short one is not read past its end
    TCameraVideoFormatInfo jine{4, 4, 4, 4, 1, s.FourCC};
    EXPECT_FALSE(TCameraSampleConverter::DataFromSample(s, jine, chyba, b));
    // Both sizes count four bytes a pixel after conversion: 4 x 2 x 4 = 32 and 4 x 4 x 4 = 64, not
    // the 24 bytes of the source.
    EXPECT_EQ(chyba, QStringLiteral("Sample size does not match expected size. Current: 32. Expected: 64"));
    s.Data.chop(5);
    // 19 bytes are left where two rows need 24, so the result is empty and not a partial picture.
    EXPECT_TRUE(TCameraSampleConverter::ConvertToRgb32(s).isEmpty());
    s.FourCC = FourCC('M', 'J', 'P', 'G');
    EXPECT_FALSE(TCameraSampleConverter::IsInputSupported(s.FourCC));
}

TEST(CameraReading, FramesReachTheMainThreadOnlyWhileTheReceiverIsReady) {
    tSyntetickeKamery k = tSyntetickeKamery::Webkamera();
    const ZdrojKamerGuard g(&k);
    // Declared after the cameras and the guard, so it is destroyed while the source it reads from
    // still exists.
    TCameraCaptureAsync c;
    int snimku = 0;
    QSize velikost;
    std::thread::id vlakno;
    c.FOnFrameDataFound = [&](QByteArray& b) {
        ++snimku;
        vlakno = std::this_thread::get_id();
        velikost = QImage::fromData(b, "BMP").size();
    };
    ASSERT_TRUE(c.OpenDeviceSource(QStringLiteral("/dev/video0")));
    ASSERT_TRUE(c.SetVideoFormat(1));
    // not ready: frames are read and dropped
    c.StartBurst();
    // Precteno counts reads on the camera's side, which shows that the worker runs although
    // nothing is delivered. The extra event pass then gives any queued frame its chance to arrive.
    ASSERT_TRUE(ProcessEventsUntil([&] { return k.Posledni->Precteno >= 3; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(snimku, 0);
    c.FListenerReady = true;
    ASSERT_TRUE(ProcessEventsUntil([&] { return snimku >= 3; }, 5000));
    EXPECT_EQ(vlakno, std::this_thread::get_id());
    EXPECT_EQ(velikost, QSize(320, 240));
    c.StopBurst();
    EXPECT_FALSE(c.BurstEnabled());
    const int poStopu = snimku;
    // The sleep blocks the main thread while a worker could still finish a frame; the event pass
    // after it would deliver that frame if it were not discarded.
    QThread::msleep(150);
    QCoreApplication::processEvents();
    EXPECT_LE(snimku, poStopu);  // a late frame is not shown
    // one frame on request
    c.RequestFrame();
    ASSERT_TRUE(ProcessEventsUntil([&] { return snimku == poStopu + 1; }, 5000));
    QThread::msleep(150);
    QCoreApplication::processEvents();
    EXPECT_EQ(snimku, poStopu + 1);
}

}  // namespace
