// The song analysis tool: on scene start it makes a level CSV (a block event per onset) in the level
// folder for each "*.mp3" of the song folder, one song at a time, leaving songs that already have a CSV
// alone. Needs a MusicAnalyzerManager on the same scene object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/loop/Task.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "src/tools/MusicAnalysis.h"
#include "src/tools/MusicAnalyzerManager.h"

namespace lumatrek {

class Convert2Song final : public engine::Component {
public:
    static constexpr std::string_view typeName = "Convert2Song";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    // Streaming assets + "/Song/", or the setting "analyze.songFolder".
    [[nodiscard]] const std::string& SongPath() const { return songPath; }
    // The folder beside the data folder + "SongConfigs/", or the setting "analyze.levelFolder".
    [[nodiscard]] const std::string& SongConfigPath() const { return songConfigPath; }
    [[nodiscard]] const std::vector<std::string>& FileArr() const { return fileArr; }
    [[nodiscard]] int32_t DownIndex() const { return downIndex; }
    [[nodiscard]] const std::string& SongName() const { return songName; }
    // The pass over the folder has ended (or there was nothing to do).
    [[nodiscard]] bool IsDone() const { return downIndex >= static_cast<int32_t>(fileArr.size()); }
    // Progress of the song being analysed, 0..1.
    [[nodiscard]] float SongProgress() const;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    engine::Task LoadSong();
    void StartLoading();
    void ConvertSong();
    // Writes the song's CSV; false (logged) when there is nothing to write or it cannot be written.
    bool WriteSongConfig();
    // Moves to the next song, or ends the pass with "Done".
    void NextSong();

    engine::Handle<MusicAnalyzerManager> analyser;
    std::shared_ptr<MusicAnalysis> analysis;
    std::string songPath;
    std::string songConfigPath;
    std::vector<std::string> fileArr;
    int32_t downIndex = 0;
    std::string songName;
    std::string stringBuilder;
    std::shared_ptr<engine::AudioClip> downLoadClip;
};

}  // namespace lumatrek
