/*
 * Drives AudioSystem over a NullAudioDevice, so that plays, gains, pans and timing can be checked
 * without any sound. The fixture builds a small bank from JSON and replaces the random function
 * with a scripted one. Time moves only when a test passes an absolute time to Update. Results are
 * read from the play history, the device's voices and the captured log. The later tests load
 * content folders, some written to a temporary folder and some shipped with the game, and check
 * the errors, names, buses and clip lengths.
 */
#include "platform/audio/audio_content_loader.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace wl {
namespace {

// Clips at 1000 samples per second so lengths are exact; a bank read from text as content is.
struct AudioFixture : ::testing::Test {
  LogCapture log;
  std::vector<int> picks;  // the "random" answers, in order
  std::vector<int> asked;  // the n of each call
  // Points into the device that audio owns, so it is valid only while audio lives.
  NullAudioDevice* device = nullptr;
  std::unique_ptr<AudioSystem> audio;

  AudioFixture() {
    Log::SetEcho(false);
    auto dev = std::make_unique<NullAudioDevice>();
    device = dev.get();
    // Records how many choices were offered, then answers with the next scripted pick. With no
    // picks left it answers 0, so a test that sets none gets the first variation, such as click1
    // for UIClick.
    audio = std::make_unique<AudioSystem>(std::move(dev), [this](int n) {
      asked.push_back(n);
      if (picks.empty()) return 0;
      int v = picks.front();
      picks.erase(picks.begin());
      return v;
    });
    // One channel at 1000 samples per second makes the frame count the length in milliseconds: 0.4
    // seconds is 400 frames.
    for (auto [name, seconds] : std::vector<std::pair<std::string, double>>{
             {"click1", 0.1}, {"click2", 0.2}, {"click3", 0.3}, {"boom", 1.0}, {"shot", 0.4},
             {"menu", 20.0}, {"battle1", 5.0}, {"battle2", 3.0}})
      audio->AddClip(AudioClip(name, 1000, 1, std::vector<int16_t>(size_t(seconds * 1000), 100)));
    SoundBank bank;
    std::vector<std::string> errors;
    ParseSoundBank(nlohmann::json::parse(R"({
        "buses": {"SFX": {}, "Weapon": {"volume": 0.5}, "UI": {},
                  "MusicBG": {"volume": 0.8}, "BGGame": {"parent": "MusicBG"}},
        "groups": {"UIClick": {"bus": "UI", "variations": ["click1", "click2", "click3"]},
                   "Explosion": {"bus": "SFX", "volume": 0.5, "variations": [{"clip": "boom", "volume": 0.5}]},
                   "Attack": {"bus": "Weapon", "maxVoices": 2, "variations": ["shot"]}},
        "playlists": {"MusicBG": {"bus": "MusicBG", "tracks": ["menu"]},
                      "BGGame": {"bus": "BGGame", "tracks": ["battle1", "battle2"]},
                      "Jingle": {"bus": "MusicBG", "loop": false, "tracks": ["click3"]}}})"),
                   bank, errors);
    // A mistake in the bank text would otherwise only drop an entry and show up later as a
    // puzzling failure in some other test.
    EXPECT_TRUE(errors.empty());
    audio->SetBank(bank);
    // Must come after the clips and the bank are in place, because plays asked for before the
    // system is ready are dropped.
    audio->MarkReady();
  }

  // The gain the device was given for a play. System ids and device voice ids both count
  // successful plays from 1 here, so they match.
  float GainOf(AudioVoiceId id) {
    // Finds the device voice behind a play and returns its gain, or -1 when the play has ended or
    // the device has no such voice. No real gain is negative, so -1 cannot be mistaken for a muted
    // voice, which has 0.
    for (const auto& v : device->Voices())
      if (audio->IsPlaying(id) && v.id == DeviceVoiceOf(id)) return v.gain;
    return -1;
  }
  int DeviceVoiceOf(AudioVoiceId id) { return static_cast<int>(id.value); }
};

TEST_F(AudioFixture, GroupVariationsFollowTheRandomFunction) {
  picks = {2, 0, 1, 2};
  for (int i = 0; i < 4; ++i) audio->PlayGroup("UIClick");
  std::vector<std::string> clips;
  for (const PlayRecord& r : audio->History()) clips.push_back(r.clip);
  // The picks 2, 0, 1, 2 index the list click1, click2, click3 and give click3, click1, click2,
  // click3.
  EXPECT_EQ(clips, (std::vector<std::string>{"click3", "click1", "click2", "click3"}));
  EXPECT_EQ(asked, (std::vector<int>{3, 3, 3, 3}));

  asked.clear();
  audio->PlayGroup("Explosion");
  EXPECT_TRUE(asked.empty()) << "one variation needs no draw";
  // The group volume 0.5 times the variation volume 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(audio->History().back().volume, 0.25f) << "group × variation volume";

  // The group has three variations, so the highest valid index is 2. A draw of 7 is brought down
  // to it and plays click3.
  picks = {7};
  audio->PlayGroup("UIClick");
  EXPECT_EQ(audio->History().back().clip, "click3") << "an out-of-range draw is clamped";
}

TEST_F(AudioFixture, PlaysRecordTimeBusAndPosition) {
  audio->Update(12.5);
  audio->PlayGroup("Explosion", {.volume = 1, .position = Vector2(3, 4)});
  const PlayRecord& r = audio->History().back();
  EXPECT_EQ(r.group, "Explosion");
  EXPECT_EQ(r.bus, "SFX");
  EXPECT_DOUBLE_EQ(r.time, 12.5);
  EXPECT_EQ(r.position, Vector2(3, 4));
  EXPECT_FALSE(r.muted);
}

TEST_F(AudioFixture, ClipsEndAfterTheirLength) {
  EXPECT_DOUBLE_EQ(audio->ClipLength("boom"), 1.0);
  EXPECT_DOUBLE_EQ(audio->ClipLength("missing"), 0.0);
  audio->Update(10);
  // The play starts at the time of the last Update, 10, and boom lasts 1.0 second. It still sounds
  // at 10.99 and is over at exactly 11.0, so the end time itself counts as ended.
  AudioVoiceId boom = audio->PlayGroup("Explosion");
  audio->Update(10.99);
  EXPECT_TRUE(audio->IsPlaying(boom));
  audio->Update(11.0);
  EXPECT_FALSE(audio->IsPlaying(boom));
  EXPECT_EQ(audio->PlayingCount("Explosion"), 0);
}

TEST_F(AudioFixture, BusMuteSilencesPlayingAndLaterSoundsWithoutStoppingThem) {
  AudioVoiceId click = audio->PlayGroup("UIClick");
  AudioVoiceId shot = audio->PlayGroup("Attack");
  audio->MuteBus("UI");
  EXPECT_TRUE(audio->IsBusMuted("UI"));
  EXPECT_TRUE(audio->IsPlaying(click)) << "muting stops nothing";
  EXPECT_FLOAT_EQ(GainOf(click), 0);
  // The Attack group plays on the Weapon bus, whose authored volume is 0.5.
  EXPECT_FLOAT_EQ(GainOf(shot), 0.5f) << "another bus is untouched";

  AudioVoiceId later = audio->PlayGroup("UIClick");
  ASSERT_TRUE(later);
  EXPECT_TRUE(audio->History().back().muted);
  EXPECT_FLOAT_EQ(GainOf(later), 0);
  // The first click began before the mute. Its record must not change afterwards, even though its
  // voice now has gain 0.
  EXPECT_FALSE(audio->History().front().muted) << "the record keeps how it started";

  audio->UnmuteBus("UI");
  EXPECT_FLOAT_EQ(GainOf(click), 1);
  EXPECT_FLOAT_EQ(GainOf(later), 1);
  audio->PlayGroup("UIClick");
  EXPECT_FALSE(audio->History().back().muted);
}

TEST_F(AudioFixture, MutingAParentBusSilencesTheBusesBelowIt) {
  audio->PlayPlaylist("BGGame");
  audio->MuteBus("MusicBG");
  EXPECT_FALSE(audio->IsBusMuted("BGGame")) << "its own switch is unchanged";
  EXPECT_TRUE(audio->IsBusSilenced("BGGame"));
  // The playlist is the only thing playing, so the last device voice is its track. IsBusMuted
  // reports a bus's own switch, while IsBusSilenced also takes in the buses above it.
  EXPECT_FLOAT_EQ(device->Voices().back().gain, 0);
  audio->UnmuteBus("MusicBG");
  // BGGame sets no volume of its own, so the 0.8 comes from its parent MusicBG.
  EXPECT_FLOAT_EQ(device->Voices().back().gain, 0.8f) << "parent volume carries down";
  audio->MuteBus("BGGame");
  EXPECT_FALSE(audio->IsBusSilenced("MusicBG")) << "muting a child leaves the parent alone";
}

TEST_F(AudioFixture, BusVolumeAndMasterScaleSoundingVoices) {
  AudioVoiceId shot = audio->PlayGroup("Attack");
  audio->SetBusVolume("Weapon", 0.25f);
  // SetBusVolume replaces the authored 0.5 and does not multiply it. The master volume then scales
  // the result: 0.25 times 0.5 is 0.125.
  EXPECT_FLOAT_EQ(GainOf(shot), 0.25f);
  audio->SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(GainOf(shot), 0.125f);
  audio->SetBusVolume("Weapon", 7);
  EXPECT_FLOAT_EQ(audio->BusVolume("Weapon"), 1) << "clamped";
}

TEST_F(AudioFixture, APlayerScaleActsOnTopOfTheMixDownTheBusesAndNeverPastFullScale) {
  AudioVoiceId shot = audio->PlayGroup("Attack");  // Weapon, volume 0.5
  audio->SetBusScale("Weapon", 1.5f);
  // A scale multiplies the bus volume where SetBusVolume would replace it: 0.5 times 1.5 is 0.75.
  // The largest scale is 2, so asking for 9 gives 0.5 times 2, which is 1.0.
  EXPECT_FLOAT_EQ(GainOf(shot), 0.75f);
  audio->SetBusScale("Weapon", 9);
  EXPECT_FLOAT_EQ(audio->BusScale("Weapon"), 2) << "clamped";
  EXPECT_FLOAT_EQ(GainOf(shot), 1.0f);
  audio->SetBusScale("Weapon", 0);
  EXPECT_FLOAT_EQ(GainOf(shot), 0);
  EXPECT_FLOAT_EQ(audio->BusScale("UI"), 1) << "unset: as authored";

  AudioVoiceId tune = audio->PlayGroup("BGGame");  // BGGame below MusicBG, volume 0.8
  // The bus volume 0.8 times 0.5 gives 0.4. With a scale of 2 the product is 1.6, and the gain
  // handed to the device is held at 1.
  audio->SetBusScale("MusicBG", 0.5f);
  EXPECT_FLOAT_EQ(GainOf(tune), 0.4f) << "a scale on the parent reaches the bus below";
  audio->SetBusScale("MusicBG", 2);
  EXPECT_FLOAT_EQ(GainOf(tune), 1.0f) << "1.6 is past full scale";

  AudioSystem fresh(std::make_unique<NullAudioDevice>());
  // This system has no bank yet. The scale must be kept by name and still be there once SetBank
  // brings the buses in.
  fresh.SetBusScale("SFX", 0.5f);
  fresh.AddClip(AudioClip("boom", 1000, 1, std::vector<int16_t>(100, 1)));
  SoundBank bank;
  bank.buses["SFX"] = {"SFX", 1, ""};
  fresh.SetBank(bank);
  fresh.MarkReady();
  EXPECT_FLOAT_EQ(fresh.BusScale("SFX"), 0.5f) << "set before the buses were known, kept";
}

TEST_F(AudioFixture, MuteSetBeforeTheContentIsLoadedHolds) {
  AudioSystem fresh(std::make_unique<NullAudioDevice>());
  // The fixture's log is shared with this fresh system, so the empty log below shows that naming a
  // bus before SetBank is not treated as a mistake. The same call after the bank is set would warn
  // if the name were unknown.
  fresh.MuteBus("SFX");
  EXPECT_EQ(log.lines().size(), 0u) << "no warning before the buses are known";
  fresh.AddClip(AudioClip("boom", 1000, 1, std::vector<int16_t>(100, 1)));
  SoundBank bank;
  bank.buses["SFX"] = {"SFX", 1, ""};
  bank.groups["Explosion"] = {"Explosion", "SFX", {{"boom", 1}}, 1, 0};
  fresh.SetBank(bank);
  fresh.MarkReady();
  EXPECT_TRUE(fresh.IsBusMuted("SFX"));
  fresh.PlayGroup("Explosion");
  EXPECT_TRUE(fresh.History().back().muted);
}

TEST_F(AudioFixture, StopGroupEndsEveryInstanceOfThatGroupOnly) {
  AudioVoiceId a = audio->PlayGroup("UIClick");
  AudioVoiceId b = audio->PlayGroup("UIClick");
  AudioVoiceId c = audio->PlayGroup("UIClick");
  AudioVoiceId boom = audio->PlayGroup("Explosion");
  audio->PlayPlaylist("MusicBG");
  EXPECT_EQ(audio->PlayingCount("UIClick"), 3);
  audio->StopGroup("UIClick");
  for (AudioVoiceId id : {a, b, c}) EXPECT_FALSE(audio->IsPlaying(id));
  EXPECT_TRUE(audio->IsPlaying(boom));
  EXPECT_EQ(audio->CurrentPlaylist(), "MusicBG");
  // The explosion and the menu track remain of the five voices that were started.
  EXPECT_EQ(device->Voices().size(), 2u);
  audio->StopGroup("UIClick");  // nothing left to stop: harmless
  AudioVoiceId again = audio->PlayGroup("UIClick");
  EXPECT_TRUE(audio->IsPlaying(again)) << "the group still plays after a stop";
}

TEST_F(AudioFixture, GroupVoiceLimitDropsPlaysUntilOneEnds) {
  audio->Update(0);
  EXPECT_TRUE(audio->PlayGroup("Attack"));
  // The two shots start at 0 and 0.1 and last 0.4 seconds each, so at 0.4 the first has ended and
  // the second has not. That frees exactly one of the two places.
  audio->Update(0.1);
  EXPECT_TRUE(audio->PlayGroup("Attack"));
  EXPECT_FALSE(audio->PlayGroup("Attack")) << "maxVoices 2";
  EXPECT_EQ(audio->History().size(), 2u) << "a dropped play is not recorded";
  audio->Update(0.4);  // the first (0.4 s) has ended
  EXPECT_TRUE(audio->PlayGroup("Attack"));
}

TEST_F(AudioFixture, EffectVoicesAreCappedButMusicAlwaysPlays) {
  // Time does not move in this loop, so no click ends and the places fill up. UIClick sets no
  // maxVoices, which leaves the overall limit as the one that refuses the explosion.
  for (int i = 0; i < AudioSystem::kMaxEffectVoices; ++i) ASSERT_TRUE(audio->PlayGroup("UIClick"));
  EXPECT_FALSE(audio->PlayGroup("Explosion"));
  EXPECT_TRUE(audio->PlayPlaylist("MusicBG"));
  EXPECT_EQ(audio->CurrentTrack(), "menu");
}

TEST_F(AudioFixture, PlaylistMuteSilencesMusicOnlyAndKeepsItRunning) {
  AudioVoiceId click = audio->PlayGroup("UIClick");
  ASSERT_TRUE(audio->PlayPlaylist("MusicBG"));
  audio->SetPlaylistsMuted(true);
  EXPECT_TRUE(audio->ArePlaylistsMuted());
  EXPECT_EQ(audio->CurrentPlaylist(), "MusicBG");
  // The music started after the click, so it is the last voice on the device.
  EXPECT_FLOAT_EQ(device->Voices().back().gain, 0);
  EXPECT_FLOAT_EQ(GainOf(click), 1) << "sound effects are not music";

  audio->PlayPlaylist("BGGame");
  // Muting belongs to playlists as a whole and not to the one that was playing, so a playlist
  // started later takes it over.
  EXPECT_TRUE(audio->History().back().muted) << "music started while muted stays muted";
  audio->SetPlaylistsMuted(false);
  EXPECT_FLOAT_EQ(device->Voices().back().gain, 0.8f);
}

TEST_F(AudioFixture, PlaylistsAnswerToGroupCallsByName) {
  // MusicBG is not in the bank's groups, so the call falls to the playlist of that name and
  // returns the voice of its track.
  AudioVoiceId music = audio->PlayGroup("MusicBG");
  ASSERT_TRUE(music);
  EXPECT_EQ(audio->CurrentPlaylist(), "MusicBG");
  EXPECT_TRUE(audio->History().back().music);
  EXPECT_TRUE(device->Voices().back().loop) << "a one-track playlist loops on the device";

  audio->PlayGroup("BGGame");
  EXPECT_FALSE(audio->IsPlaying(music)) << "one playlist at a time";
  audio->StopGroup("MusicBG");
  EXPECT_EQ(audio->CurrentPlaylist(), "BGGame") << "stopping another playlist's name does nothing";
  audio->StopGroup("BGGame");
  EXPECT_EQ(audio->CurrentPlaylist(), "");
  EXPECT_TRUE(device->Voices().empty());
}

TEST_F(AudioFixture, PlaylistsMoveOnAndLoopOrEnd) {
  audio->Update(0);
  audio->PlayPlaylist("BGGame");
  EXPECT_EQ(audio->CurrentTrack(), "battle1");
  EXPECT_TRUE(audio->PlayPlaylist("BGGame"));
  EXPECT_EQ(audio->History().size(), 1u) << "asking again does not restart the tune";
  // battle1 lasts 5 seconds and battle2 3, so the track changes at 5.0 and the list begins again
  // at 8.0. Jingle then starts at 8.0 with the 0.3 second click3 and, having loop set to false,
  // ends at 8.3.
  audio->Update(5.0);
  EXPECT_EQ(audio->CurrentTrack(), "battle2");
  audio->Update(8.0);
  EXPECT_EQ(audio->CurrentTrack(), "battle1") << "the list loops";

  audio->PlayPlaylist("Jingle");
  audio->Update(8.3);
  EXPECT_EQ(audio->CurrentPlaylist(), "") << "a list without loop ends";
  EXPECT_EQ(audio->CurrentTrack(), "");
}

TEST_F(AudioFixture, NothingPlaysBeforeReadyButTheWantedPlaylistStartsWhenReady) {
  AudioSystem fresh(std::make_unique<NullAudioDevice>());
  EXPECT_FALSE(fresh.IsReady());
  EXPECT_FALSE(fresh.PlayGroup("UIClick"));
  EXPECT_FALSE(fresh.PlayOneShot("boom"));
  // Sounds are refused until the system is ready, but a playlist is accepted and remembered. The
  // call returns true although nothing is in the history yet.
  EXPECT_TRUE(fresh.PlayPlaylist("MusicBG"));
  EXPECT_TRUE(fresh.History().empty());
  EXPECT_TRUE(log.lines().empty()) << "dropped silently";

  // The process id in the name keeps test processes running at the same time out of each other's
  // folders.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wl_audio_ready_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "menu.json") << R"({"type": "music", "tempo": 120, "bars": 1,
      "instruments": {"i": {"wave": "sine"}}, "patterns": {"p": "C4"},
      "tracks": [{"instrument": "i", "sequence": ["p"]}]})";
  std::ofstream(dir / "groups.json") << R"({"buses": {"MusicBG": {}},
      "playlists": {"MusicBG": {"bus": "MusicBG", "tracks": ["menu"]}}})";
  fresh.LoadContentAsync(dir.string());
  // Waits at most 500 times 10 milliseconds, about 5 seconds, so a load that never finishes fails
  // the check below and does not hang the run. Update is called in between with a time that
  // advances in step with the waits.
  for (int i = 0; i < 500 && !fresh.IsReady(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fresh.Update(i * 0.01);
  }
  ASSERT_TRUE(fresh.IsReady());
  EXPECT_FALSE(fresh.IsLoading());
  EXPECT_EQ(fresh.CurrentPlaylist(), "MusicBG");
  std::filesystem::remove_all(dir);
}

TEST_F(AudioFixture, UnknownNamesWarnOnceAndPlayNothing) {
  EXPECT_FALSE(audio->PlayGroup("Nope"));
  EXPECT_FALSE(audio->PlayGroup("Nope"));
  EXPECT_FALSE(audio->PlayOneShot("nothing"));
  EXPECT_FALSE(audio->PlayPlaylist("Silence"));
  audio->MuteBus("Radio");
  EXPECT_EQ(log.Count("Audio: unknown sound group 'Nope'"), 1);
  EXPECT_TRUE(log.Contains("unknown clip 'nothing'"));
  EXPECT_TRUE(log.Contains("unknown playlist 'Silence'"));
  EXPECT_TRUE(log.Contains("unknown bus 'Radio'"));
  // Five calls give four lines: the second request for Nope adds none, and the clip, playlist and
  // bus warn once each.
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_FALSE(audio->IsBusMuted("Radio"));
}

TEST_F(AudioFixture, PositionsPanAgainstTheListenerAndFollowTheirObject) {
  audio->SetListener(Vector2(0, 0), 10);
  audio->PlayOneShot("boom", {.volume = 1, .position = Vector2(-20, 0)});
  audio->PlayOneShot("boom", {.volume = 1, .position = Vector2(5, 3)}, "Weapon");
  AudioVoiceId follower =
      audio->PlayGroup("Explosion", {.volume = 1, .position = Vector2(0, 0), .object = 42});
  auto voices = device->Voices();
  ASSERT_EQ(voices.size(), 3u);
  // Pan is the horizontal offset divided by the listener's range of 10, limited to one, times 0.7.
  // An x of -20 gives -0.7 and an x of 5 gives 0.35; the y of 3 has no part in it.
  EXPECT_FLOAT_EQ(voices[0].pan, -0.7f) << "far left, never fully one-sided";
  EXPECT_FLOAT_EQ(voices[1].pan, 0.35f);
  EXPECT_FLOAT_EQ(voices[1].gain, 0.5f) << "one-shot on the Weapon bus";
  EXPECT_FLOAT_EQ(voices[2].pan, 0);

  // Moves every sound tied to object 42 without the voice id. An offset of 10 is the full range,
  // so the pan becomes 0.7. The voices list is fetched again because the one above is a copy.
  audio->SetObjectPosition(42, Vector2(10, 0));
  EXPECT_FLOAT_EQ(device->Voices()[2].pan, 0.7f);
  audio->StopObject(42);
  EXPECT_FALSE(audio->IsPlaying(follower));
  EXPECT_EQ(device->Voices().size(), 2u);
}

TEST_F(AudioFixture, HistoryKeepsOnlyTheNewestPlays) {
  // Each step moves the clock by a second and click1 lasts 0.1, so the previous play is over and
  // the voice limit is never met. The ten plays beyond the limit push out times 0 to 9, which
  // leaves 10.0 as the oldest.
  for (size_t i = 0; i < AudioSystem::kHistoryLimit + 10; ++i) {
    audio->Update(double(i));
    audio->PlayOneShot("click1");
  }
  EXPECT_EQ(audio->History().size(), AudioSystem::kHistoryLimit);
  EXPECT_DOUBLE_EQ(audio->History().front().time, 10.0);
}

// A broken file costs that file only; everything else still loads, and the log says which file
// and why.
TEST(AudioContentErrors, AreLoggedWithFileAndReasonAndLeaveTheRestPlayable) {
  LogCapture log;
  Log::SetEcho(false);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wl_audio_bad_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "sfx");
  const char* good = R"({"type": "sound", "voices": [{"wave": "sine", "pitch": 440}]})";
  std::ofstream(dir / "sfx" / "good.json") << good;
  std::ofstream(dir / "sfx" / "also_good.json") << good;
  std::ofstream(dir / "sfx" / "syntax.json") << R"({"type": "sound", "voices": [)";
  std::ofstream(dir / "sfx" / "field.json") << R"({"type": "sound", "voices": [{"wave": "sawtooth"}]})";
  std::ofstream(dir / "sfx" / "kind.json") << R"({"type": "picture"})";
  std::ofstream(dir / "groups.json") << R"({"buses": {"SFX": {}},
      "groups": {"Hit": {"bus": "SFX", "variations": ["sfx/good", "sfx/field", "sfx/also_good"]},
                 "Gone": {"bus": "SFX", "variations": ["sfx/syntax"]}}})";

  // The random function always answers 1. In Hit as written that is the broken sfx/field; once it
  // is removed, index 1 is sfx/also_good, so the clip played below proves the list was shortened.
  AudioSystem audio(std::make_unique<NullAudioDevice>(), [](int) { return 1; });
  audio.LoadContent(dir.string());
  ASSERT_TRUE(audio.IsReady());
  // Clip names are paths below the content folder, with forward slashes and no extension, and come
  // back sorted. The bank refers to clips by these same names.
  EXPECT_EQ(audio.ClipNames(), (std::vector<std::string>{"sfx/also_good", "sfx/good"}));

  const std::string d = dir.generic_string();
  EXPECT_TRUE(log.Contains("Audio content " + d + "/sfx/syntax.json: not valid JSON"));
  EXPECT_TRUE(log.Contains("Audio content " + d +
                           "/sfx/field.json: voices[0].wave: unknown wave 'sawtooth'"));
  EXPECT_TRUE(log.Contains("Audio content " + d + "/sfx/kind.json: type: expected"));
  EXPECT_TRUE(log.Contains(d + "/groups.json: groups.Hit: no clip 'sfx/field'"));
  // The only variation of this group failed to load, so the whole group goes, whereas Hit loses
  // one variation and stays.
  EXPECT_TRUE(log.Contains(d + "/groups.json: groups.Gone: no playable variation"));
  for (const LogLine& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Error) << line.text;

  EXPECT_FALSE(audio.HasGroup("Gone"));
  ASSERT_TRUE(audio.PlayGroup("Hit"));
  EXPECT_EQ(audio.History().back().clip, "sfx/also_good") << "the broken variation is gone";
  std::filesystem::remove_all(dir);
}

TEST(AudioContentErrors, AMissingFolderLeavesASilentButReadySystem) {
  LogCapture log;
  Log::SetEcho(false);
  AudioSystem audio(std::make_unique<NullAudioDevice>());
  audio.LoadContent("/nonexistent/audio");
  // Ready here means that loading is over, not that there is anything to play.
  EXPECT_TRUE(audio.IsReady());
  EXPECT_TRUE(log.Contains("/nonexistent/audio: folder not found"));
  EXPECT_FALSE(audio.PlayGroup("UIClick"));
}

// The names the game calls must exist in the shipped content.
TEST(ShippedAudioContent, HasEveryGroupBusAndPlaylistTheGameNames) {
  LogCapture log;
  Log::SetEcho(false);
  AudioSystem audio(std::make_unique<NullAudioDevice>());
  audio.LoadContent(std::string(WARDLINE_SOURCE_DIR) + "/content/audio");
  // The message is evaluated only when the check fails, which is when a first line exists, so
  // front is not called on an empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  for (const char* group : {"WaveStart", "Captured", "UIClick", "Build", "Sell", "Victory",
                            "Defeat", "Attack", "BallistaShot", "CannonShot", "FlameShot",
                            "IceShot", "LightCharge", "LightZap", "Explosion", "EnemyDeath",
                            "FlyerDeath", "BossDeath", "DefenderDeath", "AirStrike", "Freeze",
                            "FireStorm", "CoinPickup", "GemPickup"})
    EXPECT_TRUE(audio.bank().groups.count(group)) << group;
  for (const char* bus : {"SFX", "Weapon", "UI", "MusicBG", "BGGame"})
    EXPECT_TRUE(audio.HasBus(bus)) << bus;
  for (const char* list : {"MusicBG", "BGGame"})
    EXPECT_TRUE(audio.bank().playlists.count(list)) << list;
}

// The sound switch mutes "Weapon", "UI" and "SFX", which together carry every effect; the
// start-up with "SoundEffect" stored as 0 mutes "SFX" alone, and shots and taps play on until
// the switch is used.
TEST(ShippedAudioContent, EachSwitchSilencesEverythingItStandsFor) {
  LogCapture log;
  Log::SetEcho(false);
  AudioSystem audio(std::make_unique<NullAudioDevice>());
  audio.LoadContent(std::string(WARDLINE_SOURCE_DIR) + "/content/audio");
  audio.MuteBus("SFX");  // the start-up
  EXPECT_FALSE(audio.IsBusSilenced("Weapon"));
  EXPECT_FALSE(audio.IsBusSilenced("UI"));
  audio.MuteBus("Weapon");  // the switch
  audio.MuteBus("UI");
  for (const auto& [name, group] : audio.bank().groups)
    EXPECT_TRUE(audio.IsBusSilenced(group.bus)) << name << " is still heard";

  audio.MuteBus("MusicBG");  // the music switch
  // Only MusicBG has been muted, so a playlist on another bus passes only if that bus lies below
  // it.
  for (const auto& [name, list] : audio.bank().playlists)
    EXPECT_TRUE(audio.IsBusSilenced(list.bus)) << name << " is still heard";
}

// The silent device learns the lengths without synthesising: they must be the lengths the
// synthesiser makes, or headless runs would time clicks and throttles differently.
TEST(ShippedAudioContent, SilentLoadingKnowsEveryClipAndItsRenderedLength) {
  LogCapture log;
  Log::SetEcho(false);
  const std::string dir = std::string(WARDLINE_SOURCE_DIR) + "/content/audio";
  LoadedAudio rendered = AudioContentLoader::Load(dir, 4);
  LoadedAudio silent = AudioContentLoader::LoadLengths(dir);
  // The measured list names the clips that had to be rendered because the stored length could not
  // be used. With an up-to-date table it is empty.
  EXPECT_TRUE(silent.measured.empty()) << "the length table is stale for " << silent.measured.front();
  EXPECT_EQ(silent.errors, rendered.errors);
  // Stops the test on a mismatch, since the loop indexes both lists by the same position.
  ASSERT_EQ(silent.clips.size(), rendered.clips.size());
  for (size_t i = 0; i < silent.clips.size(); ++i) {
    const AudioClip &s = silent.clips[i], &r = rendered.clips[i];
    EXPECT_EQ(s.name(), r.name());
    EXPECT_EQ(s.frames(), r.frames()) << s.name();
    EXPECT_EQ(s.channels(), r.channels()) << s.name();
    EXPECT_FALSE(s.HasSamples()) << s.name();
  }
  EXPECT_EQ(silent.bank.groups.size(), rendered.bank.groups.size());
}

// A table entry made from other parameters (a sound edited without writing the table again)
// is not trusted: the sound is rendered to measure it, and the loader says so.
TEST(AudioContentLoader, AStaleLengthIsMeasuredAgain) {
  LogCapture log;
  Log::SetEcho(false);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wl_audio_lengths_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "sfx");
  std::ofstream(dir / "sfx" / "blip.json") << R"({"type": "sound", "voices": [{"wave": "sine",
      "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0, "hold": 0, "release": 0.05}}]})";
  std::ofstream(dir / "groups.json") << R"({"buses": {"SFX": {}}})";
  // Renders the sound to learn its true length, which the cases then expect whenever the table
  // entry is refused.
  const int64_t real = AudioContentLoader::Load(dir.string()).clips.at(0).frames();
  struct Case {
    const char* table;
    int64_t frames;
    bool measured;
  };
  // The key is computed from the sound's own JSON. An entry is accepted only if it carries the
  // same key, so editing the sound makes its old entry stale.
  const std::string key = AudioContentLoader::ParametersKey(nlohmann::json::parse(
      std::ifstream(dir / "sfx" / "blip.json")));
  const Case cases[] = {
      {"", real, true},  // no table at all
      {R"({"clips": {"sfx/blip": {"frames": 7, "parameters": "00000000"}}})", real, true},
      {nullptr, 7, false},  // an entry made from these parameters is taken as it is
  };
  for (const Case& c : cases) {
    // The stream is a temporary that closes at the end of this statement, so the table is fully
    // written before LoadLengths reads it. Opening it also empties the file left by the previous
    // case.
    std::ofstream(dir / AudioContentLoader::kLengthsFile)
        << (c.table ? std::string(c.table)
                    : R"({"clips": {"sfx/blip": {"frames": 7, "parameters": ")" + key + R"("}}})");
    LoadedAudio silent = AudioContentLoader::LoadLengths(dir.string());
    ASSERT_EQ(silent.clips.size(), 1u);
    EXPECT_EQ(silent.clips[0].frames(), c.frames);
    EXPECT_EQ(!silent.measured.empty(), c.measured);
    EXPECT_TRUE(silent.errors.empty()) << silent.errors.front();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wl
