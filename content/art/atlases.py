"""Which sprites make up each atlas, by the names the screens look them up with."""

import added
import chrome
import covers
import icons
import skins
from icons import make


def common():
    """Our own chrome and the shared icon set."""
    named = [
        ("Icon_Gold", icons.coin),
        ("Icon_Heart", lambda c: icons.heart(c, True)),
        ("Icon_HeartEmpty", lambda c: icons.heart(c, False)),
        ("Icon_Star", lambda c: icons.star(c, True)),
        ("Icon_StarEmpty", lambda c: icons.star(c, False)),
        ("Icon_Lock", icons.lock),
        ("Icon_Ad", icons.advert),
        ("Icon_Fav", lambda c: icons.heart(c, True, "pink")),
        ("Icon_FavEmpty", lambda c: icons.heart(c, False, "pink", hollow=True)),
        ("Icon_Skin", icons.shirt),
        ("Icon_Scene", icons.scene),
        ("Icon_Settings", icons.gear),
        ("Icon_Sound", icons.speaker),
        ("Icon_Music", icons.notes),
        ("Icon_Vibrate", icons.vibrate),
        ("Icon_Close", icons.close),
        ("Icon_Back", icons.back),
        ("Icon_Pause", icons.pause),
        ("Icon_Play", icons.play),
        ("Icon_Stop", icons.stop),
        ("Icon_Calendar", icons.calendar),
        ("Icon_Hand", icons.hand),
        ("Icon_Disc", icons.record),
        ("Icon_Replay", icons.replay),
        ("Icon_Next", icons.forward),
        ("Icon_Home", icons.house),
        ("Icon_Check", icons.check),
        ("Icon_Privacy", icons.shield),
        ("Icon_Rate", icons.rate),
        ("Icon_Shop", icons.shop),
        ("Icon_Music_Note", icons.note),
        ("Icon_Add", added.plus),
        ("Age_Badge", icons.age_badge),
        ("Glow", icons.glow),
        ("Circle", icons.circle),
        ("Ring", icons.ring),
    ]
    return chrome.all_sprites() + [make(name, draw) for name, draw in named] + [make("Logo", icons.logo, 384)]


def game():
    """The run screen's star progress and hearts, and the result screen's stars."""
    return [
        make("Start_Star_001a", lambda c: icons.star(c, True)),
        make("Start_Star_001b", lambda c: icons.star(c, False)),
        make("Start_Heart_001a", lambda c: icons.heart(c, True)),
        make("Start_Heart_001b", lambda c: icons.heart(c, False)),
        make("End_Star_001a", lambda c: icons.star(c, True, glow=True), 192),
        make("End_Star_001b", lambda c: icons.star(c, False), 192),
    ]


def setting():
    return [
        make("GameSetting_Dot_001", lambda c: icons.switch(c, True), 160, 96, box=160),
        make("GameSetting_Dot_002", lambda c: icons.switch(c, False), 160, 96, box=160),
        make("Rate_Star_001a", lambda c: icons.star(c, True, glow=True)),
        make("Rate_Star_001b", lambda c: icons.star(c, False)),
    ]


def song():
    """Tabs, badges, difficulty pills, stars and favourite hearts of the song list."""
    return [
        make("Home_001a", lambda c: icons.tab_icon(c, icons.house, True)),
        make("Home_001b", lambda c: icons.tab_icon(c, icons.house, False)),
        make("Shop_001a", lambda c: icons.tab_icon(c, icons.shop, True)),
        make("Shop_001b", lambda c: icons.tab_icon(c, icons.shop, False)),
        make("New", lambda c: icons.badge(c, "green", "new"), 128, 64),
        make("Hot", lambda c: icons.badge(c, "red", "hot"), 128, 64),
        make("easy", lambda c: icons.difficulty(c, "green", 1)),
        make("normal", lambda c: icons.difficulty(c, "orange", 2)),
        make("hard", lambda c: icons.difficulty(c, "red", 3)),
        make("Star_001a", lambda c: icons.star(c, True)),
        make("Star_001b", lambda c: icons.star(c, False)),
        make("Heart_001a", lambda c: icons.heart(c, True, "pink")),
        make("Heart_001b", lambda c: icons.heart(c, False, "pink", hollow=True)),
    ]


# The song table writes its levels capitalised ("Easy"); those names show the same badges.
SONG_ALIASES = {"Easy": "easy", "Normal": "normal", "Hard": "hard"}


def all_atlases(tables):
    """Atlas name -> (sprites, aliases: extra name -> sprite name)."""
    return {
        "Common": (common(), {}),
        "Game": (game(), {}),
        "Setting": (setting(), {}),
        "Song": (song(), SONG_ALIASES),
        "SongIcon": (covers.all_sprites(f"{tables}/song.csv") + [added.cover()], {}),
        "Player": (skins.all_sprites(f"{tables}/player.csv"), {}),
    }
