// The development captures of GameTools: the screen as a PNG and an audio clip as raw 16-bit samples.
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "engine/render/PngFile.h"
#include "engine/storage/AtomicFile.h"
#include "src/core/GameTools.h"

namespace lumatrek {

namespace {

// The local time of `now` to the second, "yyyy_MM_dd_HH_mm_ss".
std::string SecondStamp(std::time_t now) {
    // localtime_r fills this local struct instead of the shared one localtime uses. The stamp
    // takes 19 characters, which fits the buffer with its terminator.
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y_%m_%d_%H_%M_%S", &local);
    return text.data();
}

// Truncated toward zero; a value outside -1..1 wraps to 16 bits, one that is not a number is silence.
uint16_t SixteenBits(float sample) {
    if (!std::isfinite(sample)) return 0;
    // 0.5 gives 16383.5 and so 16383; -0.5 gives -16383.
    const double scaled = std::trunc(static_cast<double>(sample) * 32767.0);
    constexpr double limit = static_cast<double>(std::numeric_limits<int32_t>::max());
    // Converting a double that the integer type cannot hold is undefined, so huge samples are
    // limited first.
    const auto whole = static_cast<int64_t>(std::clamp(scaled, -limit, limit));
    // Keeps the low 16 bits in two's complement: a sample of 1.5 becomes 49150, which a reader of
    // signed values sees as -16386.
    return static_cast<uint16_t>(static_cast<uint64_t>(whole) & 0xFFFFu);
}

}  // namespace

// Both arguments are taken by value because the coroutine still uses them after it has been
// suspended.
engine::Task GameTools::CaptureScreen(engine::Rect rect, WallClock wallClock) {
    co_await engine::WaitEndOfFrame{};
    engine::Engine& engine = engine::Engine::Current();
    // Corner and size are rounded separately, so the size does not depend on where the corner
    // falls.
    const glm::ivec2 min(glm::round(rect.min));
    const glm::ivec2 size(glm::round(rect.Size()));
    const engine::Result<engine::PixelImage> pixels = engine.ReadScreen(min.x, min.y, size.x, size.y);
    if (!pixels) {
        engine.GetLog().Error("the screen cannot be captured: " + pixels.Error());
        co_return;
    }
    const std::filesystem::path file =
        engine.App().PersistentDataPath() / (SecondStamp(wallClock()) + ".png");
    if (const engine::Result<void> written = engine::WritePng(file, pixels.Value(), false); !written)
        engine.GetLog().Error(written.Error());
}

void GameTools::SaveAudioClip(const engine::AudioClip& audioClip) {
    const std::vector<float> samples = audioClip.ReadAll();
    // The smaller count keeps the loop inside the samples actually read.
    const size_t count = std::min(audioClip.FrameCount(), samples.size());
    std::string bytes;
    bytes.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const uint16_t value = SixteenBits(samples[i]);
        // Low byte first, whatever the machine's own order: 0xBFFE is written as FE, then BF.
        bytes.push_back(static_cast<char>(value & 0xFF));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    engine::Engine& engine = engine::Engine::Current();
    if (const engine::Result<void> written =
            engine::WriteFileAtomically(engine.App().PersistentDataPath() / "1.bytes", bytes);
        !written)
        engine.GetLog().Error(written.Error());
}

}  // namespace lumatrek
