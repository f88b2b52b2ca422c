#pragma once
// Taking photos from a web camera: the list of capture devices with names
// unique in the list, the capture object that opens a device, lists its
// usable formats (supported pixel layouts at 24 frames a second or more),
// takes one and turns each frame into a 32-bit bitmap file in memory, and its
// asynchronous form that reads frames on a worker thread and hands them to
// the main thread one at a time, only when the receiver is ready.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/video_capture.h"

struct TCameraDeviceDetails {
    QString sOriginalName;
    QString sUniqueName;
    QString sSymbolicLink;
    int iCount = 0;
};

class TCameraDeviceDetailsList {
public:
    /// Empties the list and fills it from the devices of the installed source.
    void PopulateList();
    /// Fills the list from given devices (the same naming).
    void Populate(const std::vector<tZarizeniKamery>& aZarizeni);
    int Count() const { return int(fList.size()); }
    const TCameraDeviceDetails& operator[](int i) const { return fList[size_t(i)]; }
    int FindDeviceByName(const QString& aName) const;
    int FindDeviceByUniqueName(const QString& aName) const;
    int FindDeviceBySymbolicLink(const QString& aLink) const;
    bool DeviceExists(const QString& aName) const { return FindDeviceByName(aName) >= 0; }

private:
    std::vector<TCameraDeviceDetails> fList;
};

struct TCameraVideoFormatInfo {
    int iVideoWidth = 0, iVideoHeight = 0;
    int iBufferWidth = 0, iBufferHeight = 0;
    int iStride = 1;
    uint32_t oSubType = 0;
};

struct TVideoFormat {
    int iMediaIndex = 0;
    int iFrameHeigth = 0, iFrameWidth = 0;
    int iFramesPerSecond = 0;
    uint32_t oSubType = 0;
};

struct TCameraBrightness {
    int FMin = 0, FMax = 0, FStep = 0, FDefault = 0;
    bool FManualControl = false;
};

/// Brings the supported pixel layouts to 32-bit BGRA and builds the frame's bitmap file.
class TCameraSampleConverter {
public:
    static bool IsInputSupported(uint32_t aSubType);
    /// Rows come top down (their file says so) for these layouts; the others bottom up.
    static bool IsTopDown(uint32_t aSubType);
    /// The frame as a 32-bit bitmap file ("BM" ..., 54 bytes of headers, the
    /// pixels); false with the error text when the converted size is not the
    /// expected one (the file is still made).
    static bool DataFromSample(const tSurovySnimek& aSnimek, const TCameraVideoFormatInfo& aInfo, QString& aChyba,
                               QByteArray& aSoubor);
    /// The frame's pixels converted, in the row order of its file; empty when the layout is not supported.
    static QByteArray ConvertToRgb32(const tSurovySnimek& aSnimek);
};

class TCameraCapture {
public:
    TCameraCapture();
    virtual ~TCameraCapture();

    /// Closes any open device, then opens the device of that link (none for an empty one).
    bool OpenDeviceSource(const QString& aSymbolicLink);
    void CloseSource();
    void CancelCapture() { BeginFlush(); }
    bool SetVideoFormat(int aIndex);
    bool GetCurrentFormat(TVideoFormat& aFormat) const;
    bool GetSourceOpen() const { return fKamera != nullptr; }
    int GetBrightness() const;
    bool SetBrightness(int aValue);
    int GetMaxFramesToSkip() const { return FMaxFramesToSkip; }
    void SetMaxFramesToSkip(int n) { FMaxFramesToSkip = n; }
    const std::vector<TVideoFormat>& VideoFormats() const { return FVideoFormats; }
    const TCameraVideoFormatInfo& VideoInfo() const { return FVideoInfo; }
    const TCameraBrightness& Brightness() const { return FCameraBrightness; }

    /// Receives every frame's bitmap file (on the main thread).
    std::function<void(QByteArray&)> FOnFrameDataFound;
    std::function<void(const QString&, int)> FOnLog;

    /// Turns a delivered frame into its file and hands it on (main thread).
    void ProcessSample(const tSurovySnimek& aSnimek);

protected:
    virtual void FlushComplete();
    virtual void ResetState();
    virtual void BeginFlush() { FAwaitingFlush = true; }
    void Log(const QString& aText, int aLevel) const;
    void UpdateVideoInfo(bool aFormatChange);

    int FMaxFramesToSkip = 40;
    std::atomic<bool> FAwaitingFlush = false;
    int FFramesSkipped = 0;
    int FMinimumFrameRate = 24;
    TCameraVideoFormatInfo FVideoInfo;
    TCameraBrightness FCameraBrightness;
    std::vector<TVideoFormat> FVideoFormats;
    std::vector<tNativniFormat> fNativni;
    /// Held while the device is replaced and while the reader uses it.
    mutable std::recursive_mutex FCritSec;
    std::unique_ptr<iOtevrenaKamera> fKamera;
};

/// The capture object reading on a worker thread: one frame on request or
/// continuously, each handed to the main thread only while the receiver is
/// ready (at most one on its way); later ones are dropped.
class TCameraCaptureAsync : public TCameraCapture {
public:
    TCameraCaptureAsync();
    ~TCameraCaptureAsync() override;

    void RequestFrame();
    void StartBurst();
    void StopBurst();
    bool BurstEnabled() const { return FBurstEnabled; }
    /// Set by the receiver: it takes the next frame.
    std::atomic<bool> FListenerReady = false;

protected:
    void ResetState() override;
    void BeginFlush() override;

private:
    void Reader();
    void ReturnSample(tSurovySnimek&& aSnimek);
    void StopReader();

    std::atomic<bool> FCancelBurst = false;
    std::atomic<bool> FBurstEnabled = false;
    std::atomic<bool> FFindingSample = false;
    std::atomic<bool> fKonec = false;
    std::thread fVlakno;
    /// Lives on the main thread: queued calls to it run there and are dropped with it.
    std::unique_ptr<QObject> FMessageHandler;
    std::mutex fOdpovedMutex;
    std::unique_ptr<tSurovySnimek> FSampleReply;
};
