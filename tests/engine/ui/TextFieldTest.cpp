/*
 * Drives a text field through pointer taps and the engine's text entry. Typing, erasing,
 * submitting and cancelling are entered on the input and take effect in the next tick, so tests
 * tick before they look. Taps decide which field has the focus and thereby receives the entries.
 * Tests compare the stored value with the text actually shown, which may carry a caret or be
 * shortened.
 */
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvasFixture.h"

namespace {

class TextFieldTest : public testsupport::UiCanvasFixture {
protected:
    // The listener notes each submitted text in order; the tick lets the engine run once with the
    // new field in the scene.
    TextFieldTest() {
        field->onSubmit.AddListener([this](const std::string& text) { submitted.push_back(text); });
        engine.Tick(0.01);
    }

    // A field centred on the screen, with its Text and a placeholder below it, and a button-less image
    // elsewhere to tap away on.
    engine::TextField* MakeField(const std::string& name, glm::vec2 position) {
        engine::SceneObject& object = MakeRect<engine::Image>(*lower, name, {800, 100}, position);
        object.Get<engine::Image>()->raycastTarget = true;
        MakeRect<engine::Text>(object, "Text", {800, 100});
        MakeRect<engine::Text>(object, "Placeholder", {800, 100});
        auto& added = object.Add<engine::TextField>();
        // The field refers to its two children by name, and they are created before it is loaded.
        added.Load(nlohmann::json{{"text", "Text"}, {"placeholder", "Placeholder"}});
        return &added;
    }
    void Tap(glm::vec2 screen) {
        engine.Pointer().Press(screen);
        engine.Pointer().Release();
        engine.Tick(0.01);
    }
    // Reads the Text child rather than the field's value, so the caret and the ellipsis are
    // included.
    [[nodiscard]] std::string Shown() const {
        return field->Owner().GetTransform().FindByPath("Text")->Owner().Get<engine::Text>()->Value();
    }
    [[nodiscard]] bool PlaceholderShown() const {
        return field->Owner().GetTransform().FindByPath("Placeholder")->Owner().ActiveFlag();
    }

    // Built by a member function during initialisation, which works because the base class has
    // already made the engine and the canvases.
    engine::TextField* field = MakeField("Field", {0, 0});
    engine::TextInput& input = engine.TextEntry();
    std::vector<std::string> submitted;
};

TEST_F(TextFieldTest, ATapFocusesTypingAppendsEraseTakesWholeCharactersAndEnterSubmits) {
    // Entries made without a focused field are dropped, not saved up: this word does not turn up
    // after the tap below.
    input.Type("ignored");
    engine.Tick(0.01);
    EXPECT_EQ(field->Value(), "") << "typing reaches only a focused field";
    EXPECT_TRUE(PlaceholderShown());

    Tap({540, 960});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(input.IsOpen());
    EXPECT_FALSE(PlaceholderShown());
    input.Type("/home/me/");
    input.Type("歌.mp3");
    // Five erasures for the five characters of the last entry. Its first character takes three
    // bytes in UTF-8, so erasing by bytes would leave a broken remainder.
    input.Erase();
    input.Erase();
    input.Erase();
    input.Erase();
    input.Erase();
    engine.Tick(0.01);
    EXPECT_EQ(field->Value(), "/home/me/") << "the Chinese character goes whole, not one byte of it";
    input.Type("song.mp3\n");
    input.Submit();
    // Typed after the submit but within the same tick: it must be missing from the submitted text
    // and present in the value.
    input.Type("x");
    engine.Tick(0.01);
    EXPECT_EQ(submitted, std::vector<std::string>{"/home/me/song.mp3"})
        << "a line break is not part of a line";
    EXPECT_EQ(field->Value(), "/home/me/song.mp3x") << "entries run in their order";
    EXPECT_TRUE(field->IsFocused()) << "submitting keeps the focus";
    engine.Tick(0.01);
    EXPECT_EQ(field->Value(), "/home/me/song.mp3x") << "an entry is handed out in one tick only";

    input.Erase();
    // More erasures than the 18 characters in the field, to run well past empty.
    for (int i = 0; i < 40; ++i) input.Erase();
    engine.Tick(0.01);
    EXPECT_EQ(field->Value(), "") << "erasing an empty field does nothing";
    input.Submit();
    engine.Tick(0.01);
    // An empty text is submitted like any other.
    EXPECT_EQ(submitted.back(), "");
}

TEST_F(TextFieldTest, TheFocusGoesOnATapElsewhereOnEscWhenSwitchedOffAndToAnotherField) {
    engine::TextField* other = MakeField("Other", {0, 400});
    engine.Tick(0.01);
    // Each entry takes the focus from the field in its own way. The tap on the other field comes
    // last because the checks after the loop rely on that one still being focused.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"a tap outside",
         [this] {
             // Above both fields: the other spans screen rows 510 to 610, the first 910 to 1010.
             Tap({540, 100});
         }},
        {"Esc",
         [this] {
             input.Cancel();
             engine.Tick(0.01);
         }},
        {"the field switched off",
         [this] {
             field->Owner().SetActiveFlag(false);
             engine.Tick(0.01);
             // Switching the field on again must not bring the focus back.
             field->Owner().SetActiveFlag(true);
         }},
        {"a tap on another field",
         [this] {
             Tap({540, 960 - 400});
         }},
    };
    for (const auto& [way, leave] : ways) {
        Tap({540, 960});
        ASSERT_TRUE(field->IsFocused()) << way;
        leave();
        EXPECT_FALSE(field->IsFocused()) << way;
        input.Type("z");
        engine.Tick(0.01);
        EXPECT_EQ(field->Value(), "") << way << ": typing no longer reaches it";
    }
    EXPECT_TRUE(other->IsFocused());
    // Just one z: those typed in the earlier rounds, with no field focused, went nowhere.
    EXPECT_EQ(other->Value(), "z");
    other->Blur();
    EXPECT_FALSE(input.IsOpen()) << "with no field focused the system's text entry closes";
}

TEST_F(TextFieldTest, ItShowsACaretWhileFocusedTheEndOfALongTextAndKeepsWithinItsLength) {
    field->shownCharacters = 6;
    field->maxLength = 10;
    Tap({540, 960});
    input.Type("abcdefgh歌曲");
    engine.Tick(0.01);
    // The length is counted in bytes: 8 letters plus 3 for the next character make 11, over the
    // limit of 10.
    EXPECT_EQ(field->Value(), "abcdefgh") << "a character that does not fit whole is left out";
    std::vector<std::string> faces;
    // Samples 1.2 seconds of ticks, as the caret's phase at any single tick is not assumed.
    for (int i = 0; i < 120; ++i) {
        engine.Tick(0.01);
        faces.push_back(Shown());
    }
    // Six of the eight letters are shown, the last ones, behind an ellipsis. Neither the ellipsis
    // nor the caret counts towards the six.
    EXPECT_NE(std::ranges::find(faces, "\u2026cdefgh|"), faces.end());
    EXPECT_NE(std::ranges::find(faces, "\u2026cdefgh"), faces.end()) << "the caret blinks";
    field->Blur();
    // Losing the focus removes the caret at once, without a tick.
    EXPECT_EQ(Shown(), "\u2026cdefgh");
    field->SetValue("");
    EXPECT_TRUE(PlaceholderShown());
    field->interactable = false;
    Tap({540, 960});
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
