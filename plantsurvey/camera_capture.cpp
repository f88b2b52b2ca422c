/*
 * Lists cameras, opens one, turns its raw frames into 32-bit bitmap files in memory and hands
 * these to a callback. In the asynchronous class a reader thread takes frames under FCritSec and
 * leaves the newest in a one-place box; a queued call then converts it in the thread of
 * FMessageHandler, which needs a running event loop. Frames are read after RequestFrame or during
 * a burst. A device must be opened before a format is chosen, since opening fills the list of
 * formats.
 */
#include "plantsurvey/camera_capture.h"

#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr uint32_t kYUYV = FourCC('Y', 'U', 'Y', 'V'), kUYVY = FourCC('U', 'Y', 'V', 'Y'),
                   kYVYU = FourCC('Y', 'V', 'Y', 'U'), kNV12 = FourCC('N', 'V', '1', '2'),
                   kI420 = FourCC('Y', 'U', '1', '2'), kYV12 = FourCC('Y', 'V', '1', '2'),
                   kRGB24 = FourCC('R', 'G', 'B', '3'), kBGR24 = FourCC('B', 'G', 'R', '3'),
                   kBGR32 = FourCC('B', 'G', 'R', '4'), kXBGR = FourCC('X', 'R', '2', '4'),
                   kABGR = FourCC('A', 'R', '2', '4'), kRGB565 = FourCC('R', 'G', 'B', 'P'),
                   kRGB555 = FourCC('R', 'G', 'B', 'O'), kGREY = FourCC('G', 'R', 'E', 'Y'),
                   kAYUV = FourCC('A', 'Y', 'U', 'V');

uint8_t Orez(int v) { return uint8_t(std::clamp(v, 0, 255)); }

/// One BT.601 pixel to blue, green, red, alpha.
void Yuv(uint8_t* o, int y, int u, int v) {
    // The factors are scaled by 256, and 128 is added for rounding. Y 16 gives 0 and Y 235 gives
    // (298 * 219 + 128) >> 8 = 255; Y 255 would give 278, hence the clamp.
    const int c = y - 16, d = u - 128, e = v - 128;
    o[0] = Orez((298 * c + 516 * d + 128) >> 8);
    o[1] = Orez((298 * c - 100 * d - 208 * e + 128) >> 8);
    o[2] = Orez((298 * c + 409 * e + 128) >> 8);
    o[3] = 255;
}

void Zapis32(QByteArray& b, int at, uint32_t v) { qToLittleEndian(v, b.data() + at); }
void Zapis16(QByteArray& b, int at, uint16_t v) { qToLittleEndian(v, b.data() + at); }

}  // namespace

// ---- the device list

void TCameraDeviceDetailsList::PopulateList() { Populate(ZdrojKamer().Zarizeni()); }

void TCameraDeviceDetailsList::Populate(const std::vector<tZarizeniKamery>& aZarizeni) {
    fList.clear();
    for (const tZarizeniKamery& z : aZarizeni) {
        int n = 1;
        // Searching from the end meets the highest number given to this name so far. Three cameras
        // called Cam end as Cam (1), Cam (2) and Cam (3); the first is renamed only when the
        // second turns up, and a single one keeps its plain name.
        for (auto it = fList.rbegin(); it != fList.rend(); ++it)
            if (it->sOriginalName.compare(z.Nazev, Qt::CaseInsensitive) == 0) {
                n = it->iCount + 1;
                if (it->iCount == 1) it->sUniqueName = QStringLiteral("%1 (%2)").arg(it->sOriginalName).arg(1);
                break;
            }
        TCameraDeviceDetails d;
        d.sOriginalName = z.Nazev;
        d.sUniqueName = n == 1 ? z.Nazev : QStringLiteral("%1 (%2)").arg(z.Nazev).arg(n);
        d.sSymbolicLink = z.Odkaz;
        d.iCount = n;
        fList.push_back(d);
    }
}

int TCameraDeviceDetailsList::FindDeviceByName(const QString& aName) const {
    // Of several devices with this name the last one is returned.
    for (int i = Count() - 1; i >= 0; --i)
        if (fList[size_t(i)].sOriginalName.compare(aName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TCameraDeviceDetailsList::FindDeviceByUniqueName(const QString& aName) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (fList[size_t(i)].sUniqueName.compare(aName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TCameraDeviceDetailsList::FindDeviceBySymbolicLink(const QString& aLink) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (fList[size_t(i)].sSymbolicLink == aLink) return i;
    return -1;
}

// ---- frame conversion

bool TCameraSampleConverter::IsInputSupported(uint32_t s) {
    // Keep this list in step with ConvertToRgb32: a format allowed here but without its own case
    // there would be converted as grey.
    switch (s) {
        case kYUYV: case kUYVY: case kYVYU: case kNV12: case kI420: case kYV12: case kRGB24: case kBGR24:
        case kBGR32: case kXBGR: case kABGR: case kRGB565: case kRGB555: case kGREY: case kAYUV: return true;
        default: return false;
    }
}

// Rows of these formats keep their order; the others are written bottom row first. ConvertToRgb32
// and DataFromSample both ask here, so the pixels agree with the sign of the height.
bool TCameraSampleConverter::IsTopDown(uint32_t s) { return s == kAYUV || s == kI420 || s == kYUYV; }

QByteArray TCameraSampleConverter::ConvertToRgb32(const tSurovySnimek& f) {
    const int w = f.Sirka, h = f.Vyska;
    if (w <= 0 || h <= 0 || !IsInputSupported(f.FourCC)) return {};
    const int bpp = f.FourCC == kYUYV || f.FourCC == kUYVY || f.FourCC == kYVYU || f.FourCC == kRGB565 ||
                            f.FourCC == kRGB555
                        ? 2
                    : f.FourCC == kRGB24 || f.FourCC == kBGR24 ? 3
                    : f.FourCC == kBGR32 || f.FourCC == kXBGR || f.FourCC == kABGR || f.FourCC == kAYUV ? 4
                                                                                                      : 1;
    const int radek = f.BajtuNaRadek > 0 ? f.BajtuNaRadek : w * bpp;
    const bool planar = f.FourCC == kNV12 || f.FourCC == kI420 || f.FourCC == kYV12;
    // Planar formats add chroma rows for half the lines, rounded up: 640 x 480 with unpadded rows
    // needs 307200 + 640 * 240 = 460800 bytes.
    const int64_t potreba = planar ? int64_t(radek) * h + int64_t(radek) * ((h + 1) / 2) : int64_t(radek) * h;
    if (f.Data.size() < potreba) return {};  // a short frame is not read beyond its end
    QByteArray out(qsizetype(w) * 4 * h, Qt::Uninitialized);
    const auto* d = reinterpret_cast<const uint8_t*>(f.Data.constData());
    const bool shora = IsTopDown(f.FourCC);
    for (int y = 0; y < h; ++y) {
        uint8_t* o = reinterpret_cast<uint8_t*>(out.data()) + qsizetype(shora ? y : h - 1 - y) * w * 4;
        const uint8_t* r = d + qsizetype(y) * radek;
        for (int x = 0; x < w; ++x, o += 4) {
            switch (f.FourCC) {
                case kYUYV: case kYVYU: case kUYVY: {
                    // Two pixels share 4 bytes and one pair of chroma values. Pixel 5 lies in the
                    // group at byte 8 and takes its Y from p[2], or from p[3] in UYVY; YVYU only
                    // swaps the chroma bytes.
                    const uint8_t* p = r + (x / 2) * 4;
                    const bool uy = f.FourCC == kUYVY;
                    const int Y = uy ? p[1 + 2 * (x & 1)] : p[2 * (x & 1)];
                    const int a = uy ? p[0] : p[1], b = uy ? p[2] : p[3];
                    Yuv(o, Y, f.FourCC == kYVYU ? b : a, f.FourCC == kYVYU ? a : b);
                    break;
                }
                case kNV12: {
                    const uint8_t* uv = d + qsizetype(radek) * h + qsizetype(y / 2) * radek + (x / 2) * 2;
                    Yuv(o, r[x], uv[0], uv[1]);
                    break;
                }
                case kI420: case kYV12: {
                    // The chroma planes are separate here, with rows half as long, and serve
                    // blocks of 2 x 2 pixels. I420 stores U first, YV12 stores V first.
                    const int cr = radek / 2;
                    const uint8_t* p1 = d + qsizetype(radek) * h;
                    const uint8_t* p2 = p1 + qsizetype(cr) * ((h + 1) / 2);
                    const int i = (y / 2) * cr + x / 2;
                    Yuv(o, r[x], f.FourCC == kI420 ? p1[i] : p2[i], f.FourCC == kI420 ? p2[i] : p1[i]);
                    break;
                }
                // The bytes lie as V, U, Y, alpha, and the alpha is ignored.
                case kAYUV: Yuv(o, r[x * 4 + 2], r[x * 4 + 1], r[x * 4]); break;
                case kRGB24: o[0] = r[x * 3 + 2], o[1] = r[x * 3 + 1], o[2] = r[x * 3], o[3] = 255; break;
                case kBGR24: o[0] = r[x * 3], o[1] = r[x * 3 + 1], o[2] = r[x * 3 + 2], o[3] = 255; break;
                case kBGR32: case kXBGR: case kABGR:
                    o[0] = r[x * 4], o[1] = r[x * 4 + 1], o[2] = r[x * 4 + 2], o[3] = 255;
                    break;
                case kRGB565: {
                    // Low byte first. Shifting up leaves the lowest bits zero, so full red,
                    // 0xF800, gives 31 << 3 = 248 and not 255.
                    const int v = r[x * 2] | r[x * 2 + 1] << 8;
                    o[0] = uint8_t((v & 31) << 3), o[1] = uint8_t(((v >> 5) & 63) << 2), o[2] = uint8_t((v >> 11) << 3);
                    o[3] = 255;
                    break;
                }
                case kRGB555: {
                    const int v = r[x * 2] | r[x * 2 + 1] << 8;
                    o[0] = uint8_t((v & 31) << 3), o[1] = uint8_t(((v >> 5) & 31) << 3), o[2] = uint8_t(((v >> 10) & 31) << 3);
                    o[3] = 255;
                    break;
                }
                default: o[0] = o[1] = o[2] = r[x], o[3] = 255; break;  // grey
            }
        }
    }
    return out;
}

// Builds a bitmap file of 14 + 40 header bytes and the pixels. On a size mismatch aSoubor is
// filled all the same, so callers must go by the result.
bool TCameraSampleConverter::DataFromSample(const tSurovySnimek& aSnimek, const TCameraVideoFormatInfo& aInfo,
                                            QString& aChyba, QByteArray& aSoubor) {
    const QByteArray px = ConvertToRgb32(aSnimek);
    const qsizetype ocekavano = qsizetype(aInfo.iBufferWidth) * 4 * aInfo.iBufferHeight;
    const bool ok = px.size() == ocekavano && ocekavano > 0;
    if (!ok)
        aChyba = QStringLiteral("Sample size does not match expected size. Current: %1. Expected: %2")
                     .arg(px.size())
                     .arg(ocekavano);
    aSoubor = QByteArray(54, '\0');
    aSoubor[0] = 'B', aSoubor[1] = 'M';
    Zapis32(aSoubor, 2, uint32_t(54 + px.size()));
    Zapis32(aSoubor, 10, 54);
    Zapis32(aSoubor, 14, 40);
    Zapis32(aSoubor, 18, uint32_t(aInfo.iVideoWidth));
    // A negative height tells bitmap readers that the top row comes first. Rows of 32-bit pixels
    // need no padding.
    Zapis32(aSoubor, 22, uint32_t(IsTopDown(aInfo.oSubType) ? -aInfo.iVideoHeight : aInfo.iVideoHeight));
    Zapis16(aSoubor, 26, 1);
    Zapis16(aSoubor, 28, 32);
    aSoubor += px;
    return ok;
}

// ---- the capture object

TCameraCapture::TCameraCapture() { ResetState(); }

TCameraCapture::~TCameraCapture() { CloseSource(); }

void TCameraCapture::Log(const QString& aText, int aLevel) const {
    if (FOnLog) FOnLog(aText, aLevel);
}

void TCameraCapture::ResetState() {
    FVideoInfo.iVideoWidth = FVideoInfo.iVideoHeight = FVideoInfo.iBufferWidth = FVideoInfo.iBufferHeight = 0;
    FAwaitingFlush = false;
    FMaxFramesToSkip = 40;
    FCameraBrightness = {};
}

void TCameraCapture::FlushComplete() {
    Log(QStringLiteral("Flush complete"), 2);
    FAwaitingFlush = false;
}

bool TCameraCapture::OpenDeviceSource(const QString& aSymbolicLink) {
    // CloseSource takes FCritSec itself, so it runs before the lock here. The old camera is gone
    // even when the new one cannot be opened.
    CloseSource();
    if (aSymbolicLink.isEmpty()) return false;
    std::lock_guard lock(FCritSec);
    fKamera = ZdrojKamer().Otevri(aSymbolicLink);
    FVideoFormats.clear();
    fNativni.clear();
    if (!fKamera) return false;
    fNativni = fKamera->Formaty();
    for (int i = 0; i < int(fNativni.size()); ++i) {
        const tNativniFormat& n = fNativni[size_t(i)];
        const int fps = int(std::nearbyint(n.Fps));  // halves to the even one
        if (!TCameraSampleConverter::IsInputSupported(n.FourCC) || fps < FMinimumFrameRate) continue;
        // The index into fNativni is kept because skipped formats make the two lists differ: if
        // only native format 0 is skipped, entry 0 here refers to 1.
        FVideoFormats.push_back({i, n.Vyska, n.Sirka, fps, n.FourCC});
    }
    const tRozsahJasu j = fKamera->RozsahJasu();
    FCameraBrightness = {j.Min, j.Max, j.Krok, j.Vychozi, j.Rucne};
    UpdateVideoInfo(false);
    return true;
}

void TCameraCapture::CloseSource() {
    // The lock waits for a read in progress in the reader thread, so the camera is not destroyed
    // under it.
    std::lock_guard lock(FCritSec);
    if (fKamera) {
        BeginFlush();
        Log(QStringLiteral("Destroy source reader - Begin"), 2);
        fKamera.reset();
        Log(QStringLiteral("Destroy source reader - End"), 2);
    }
    ResetState();
}

bool TCameraCapture::SetVideoFormat(int aIndex) {
    std::lock_guard lock(FCritSec);
    if (!fKamera || aIndex < 0 || aIndex >= int(FVideoFormats.size())) return false;
    const bool ok = fKamera->NastavFormat(fNativni[size_t(FVideoFormats[size_t(aIndex)].iMediaIndex)]);
    UpdateVideoInfo(false);
    return ok;
}

// Asks the device rather than FVideoInfo. Without a camera aFormat stays untouched; with one it is
// filled even when a zero size makes the result false.
bool TCameraCapture::GetCurrentFormat(TVideoFormat& aFormat) const {
    std::lock_guard lock(FCritSec);
    if (!fKamera) return false;
    const tNativniFormat f = fKamera->AktualniFormat();
    aFormat.iFrameWidth = f.Sirka;
    aFormat.iFrameHeigth = f.Vyska;
    aFormat.iFramesPerSecond = int(std::nearbyint(f.Fps));
    aFormat.oSubType = f.FourCC;
    return f.Sirka > 0 && f.Vyska > 0;
}

int TCameraCapture::GetBrightness() const {
    std::lock_guard lock(FCritSec);
    return fKamera ? fKamera->Jas() : 0;
}

bool TCameraCapture::SetBrightness(int aValue) {
    std::lock_guard lock(FCritSec);
    return fKamera && fKamera->NastavJas(aValue);
}

void TCameraCapture::UpdateVideoInfo(bool aFormatChange) {
    if (!fKamera) return;
    const tNativniFormat f = fKamera->AktualniFormat();
    FVideoInfo.oSubType = f.FourCC;
    FVideoInfo.iBufferWidth = f.Sirka;
    FVideoInfo.iBufferHeight = f.Vyska;
    if (!aFormatChange) {
        FVideoInfo.iVideoWidth = f.Sirka;
        FVideoInfo.iVideoHeight = f.Vyska;
    }
    FVideoInfo.iStride = 1;
}

void TCameraCapture::ProcessSample(const tSurovySnimek& aSnimek) {
    if (aSnimek.Sirka != FVideoInfo.iBufferWidth || aSnimek.Vyska != FVideoInfo.iBufferHeight ||
        aSnimek.FourCC != FVideoInfo.oSubType) {
        // the device changed its format under us
        Log(QStringLiteral("Media Format Changed"), 2);
        std::lock_guard lock(FCritSec);
        // The values come from the camera, not from the frame, so a frame still in another size
        // fails the check below and is dropped.
        UpdateVideoInfo(true);
    }
    QString chyba;
    QByteArray soubor;
    if (!TCameraSampleConverter::DataFromSample(aSnimek, FVideoInfo, chyba, soubor)) {
        Log(QStringLiteral("Failed to return data from frame sample: ") + chyba, 4);
        return;
    }
    if (FOnFrameDataFound) FOnFrameDataFound(soubor);
}

// ---- asynchronous reading

TCameraCaptureAsync::TCameraCaptureAsync() : FMessageHandler(std::make_unique<QObject>()) {
    // The base constructor ran only the base ResetState, which sets 40 frames to skip; this call
    // makes it 1. The thread starts last, once the state it reads is set.
    ResetState();
    fVlakno = std::thread([this] { Reader(); });
}

TCameraCaptureAsync::~TCameraCaptureAsync() {
    // The reader posts to FMessageHandler, so it is joined before the handler goes. Destroying the
    // handler discards the calls still queued for it, which would otherwise use this object.
    StopBurst();
    StopReader();
    FMessageHandler.reset();
    CloseSource();
}

void TCameraCaptureAsync::StopReader() {
    // The caller must not hold FCritSec, or the reader could wait for it and join would never
    // return.
    fKonec = true;
    if (fVlakno.joinable()) fVlakno.join();
}

void TCameraCaptureAsync::ResetState() {
    TCameraCapture::ResetState();
    FMaxFramesToSkip = 1;
}

void TCameraCaptureAsync::BeginFlush() {
    TCameraCapture::BeginFlush();
    Log(QStringLiteral("Flushing source"), 2);
    FFindingSample = false;
    {
        std::lock_guard l(fOdpovedMutex);
        // A hand-over that is already posted then finds nothing and returns.
        FSampleReply.reset();
    }
    if (FMessageHandler)
        QMetaObject::invokeMethod(FMessageHandler.get(), [this] { FlushComplete(); }, Qt::QueuedConnection);
}

void TCameraCaptureAsync::RequestFrame() {
    FCancelBurst = false;
    FFramesSkipped = 0;
    // Set last, because it sets the reader going; FCancelBurst must be false by then or
    // ReturnSample would drop the frame.
    FFindingSample = true;
}

void TCameraCaptureAsync::StartBurst() {
    StopBurst();
    if (FBurstEnabled) return;
    FBurstEnabled = true;
    FCancelBurst = false;
    RequestFrame();
}

void TCameraCaptureAsync::StopBurst() {
    if (!FBurstEnabled) return;
    // Stays set until the next RequestFrame, so frames already read or queued are dropped.
    FCancelBurst = true;
    FBurstEnabled = false;
}

void TCameraCaptureAsync::Reader() {
    using namespace std::chrono_literals;
    while (!fKonec) {
        if (!FFindingSample && !FBurstEnabled) {
            std::this_thread::sleep_for(20ms);
            continue;
        }
        tSurovySnimek s;
        bool mame = false, otevreno = false;
        {
            std::lock_guard lock(FCritSec);
            otevreno = fKamera != nullptr;
            if (otevreno) mame = fKamera->CtiSnimek(s, 50);
        }
        // Keeps the loop from spinning without a camera. It sleeps outside the lock, so
        // OpenDeviceSource can take it.
        if (!otevreno) std::this_thread::sleep_for(20ms);
        if (!mame || fKonec) continue;
        // A request ends only with a frame; after a failed read the loop tries again. A burst
        // leaves the flag set, so one more frame may be read after StopBurst, and ReturnSample
        // drops it.
        if (!FBurstEnabled) FFindingSample = false;
        ReturnSample(std::move(s));
    }
}

void TCameraCaptureAsync::ReturnSample(tSurovySnimek&& aSnimek) {
    if (!FListenerReady || FCancelBurst) return;  // dropped: the receiver is busy
    bool naCeste;
    {
        std::lock_guard l(fOdpovedMutex);
        // A full box means its call is still queued. If frames A, B and C arrive before the event
        // loop runs, A posts the call, B and C only replace the contents, and C alone is
        // converted.
        naCeste = FSampleReply != nullptr;
        FSampleReply = std::make_unique<tSurovySnimek>(std::move(aSnimek));  // the newest waits
    }
    if (naCeste) return;  // one hand-over is already posted
    QMetaObject::invokeMethod(
        FMessageHandler.get(),
        [this] {
            std::unique_ptr<tSurovySnimek> s;
            {
                // Held just while the frame is taken, so the conversion does not hold up the
                // reader.
                std::lock_guard l(fOdpovedMutex);
                s = std::move(FSampleReply);
            }
            if (!s || FCancelBurst) return;  // a late frame after the reading stopped
            ProcessSample(*s);
        },
        Qt::QueuedConnection);
}
