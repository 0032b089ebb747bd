#pragma once
// The media window of a scene: its picture in the picture view, or its movie playing in the
// content above the controls (a Pause/Play button and the position bar). Escape closes it,
// as it closes the other windows that stand on their own.
#include <memory>
#include <string>

#include "foundation/messaging/broadcaster.h"
#include "framework/windows/window.h"

class TMovieFile;
class TSceneMedia;

inline constexpr int16_t kMediaWindowLayout = 4200;
inline constexpr uint32_t kMediaWindowClassID = 0x4D6F7669;   // 'Movi'

class TMediaWindow : public LWindow, public LListener {
public:
    explicit TMediaWindow(LStream* stream);
    ~TMediaWindow() override;
    void SetMedia(TSceneMedia* media, uint8_t kind, std::unique_ptr<TMovieFile> movie, const std::string& file);
    // From where the movie stands (from its start again once it has ended).
    void Play();
    void Pause();
    // Shows the frame of that moment (milliseconds from the start), playing on if it played.
    void SeekTo(int64_t milliseconds);
    // Shows the frame due now (a movie window).
    void GiveMovieTime();
    bool IsPlaying() const { return mPlaying; }
    int64_t Position() const;

    bool HandleKey(const ToolboxEventRecord& event) override;
    void ReceiveMessage(TMessage* message) override;
    void OnPaint() override;

private:
    // Over the middle of its sky's window, on the screen (its layout puts it in a corner).
    void CentreOnSky();
    // The controls shown for a movie, hidden for a picture.
    void ShowControls(bool shown);
    // The button's title and the bar's position as the movie stands.
    void UpdateControls();
    void DrawFrame(int32_t frame);
    void PaintShownFrame();

    TSceneMedia* mMedia = nullptr;
    std::unique_ptr<TMovieFile> mMovie;
    std::unique_ptr<uint8_t[]> mFrame;
    int64_t mStartedAt = 0;   // the clock's time at the movie's start, while it plays
    int64_t mPausedAt = 0;    // where it stands, while it does not
    int32_t mShownFrame = -1;
    bool mPlaying = false;
};

void RegisterMediaWindowClasses();
