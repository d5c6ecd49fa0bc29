#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nc::platform {

// One audio source: a current clip that play() starts from the beginning, and one-shots that
// mix over it. Clips are named; the host decides what a name sounds like.
class AudioSource {
  public:
    virtual ~AudioSource() = default;
    virtual void setClip(const std::string& clip) = 0;
    virtual const std::string& clip() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void playOneShot(const std::string& clip) = 0;
    virtual void pause() = 0;
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
};

// The host's sound: a music source, an effects source, and the length of each clip.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual AudioSource& music() = 0;
    virtual AudioSource& effects() = 0;
    // Seconds; 0 for a clip the device does not know.
    virtual double clipLength(const std::string& clip) const = 0;
};

// A source that plays nothing and remembers what it was asked, for tests and the headless driver.
class SilentSource : public AudioSource {
  public:
    void setClip(const std::string& clip) override { clip_ = clip; }
    const std::string& clip() const override { return clip_; }
    void play() override;
    void stop() override;
    void playOneShot(const std::string& clip) override;
    void pause() override;
    void setVolume(float volume) override { volume_ = volume; }
    float volume() const override { return volume_; }

    // "play:<clip>", "stop", "oneShot:<clip>", "pause", in order.
    const std::vector<std::string>& calls() const { return calls_; }
    bool playing() const { return playing_; }

  private:
    std::string clip_;
    float volume_ = 1;
    bool playing_ = false;
    std::vector<std::string> calls_;
};

class SilentAudio : public AudioDevice {
  public:
    // Every clip lasts `clipSeconds` unless set otherwise.
    explicit SilentAudio(double clipSeconds = 60) : defaultLength_(clipSeconds) {}
    SilentSource& music() override { return music_; }
    SilentSource& effects() override { return effects_; }
    double clipLength(const std::string& clip) const override;
    void setClipLength(const std::string& clip, double seconds) { lengths_[clip] = seconds; }

  private:
    SilentSource music_;
    SilentSource effects_;
    double defaultLength_;
    std::map<std::string, double> lengths_;
};

}  // namespace nc::platform
