// What the game hands the advertising stand-in when it initialises it: the app's account, the mediation
// layer's set-up and what the player's privacy allows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/simulation/OverlayTexts.h"

namespace sdk::ads {

// Connection kinds on which adverts may download apps without asking; the numbers are this SDK's codes.
enum class NetworkType : int { Mobile3G = 3, Wifi = 4, Mobile4G = 5 };

// Who the player is, for the mediation layer's audience segments.
struct AudienceProfile {
    int age = 0;
    std::string gender;
    std::string channel;
    std::string subChannel;
    std::string userId;
    std::string userValueGroup;
    std::map<std::string, std::string> custom;
};

struct MediationSetup {
    // The mediation layer's own configuration, enciphered: a JSON object with a whole "cipherVersion" and a
    // Base64 "message". Checked for that shape at start, never read further, never logged.
    std::string localConfiguration;
    AudienceProfile audience;
};

struct MediationPrivacy {
    bool mayUseOaid = false;
    bool limitPersonalisedAds = true;
    bool programmaticRecommendation = false;
    bool forbidCaid = true;
};

struct PrivacySetup {
    bool mayUsePhoneState = false;
    bool mayUseLocation = false;
    double latitude = 0.0;
    double longitude = 0.0;
    MediationPrivacy mediation;
};

// Fields in the order a game fills them in.
struct SetupOptions {
    std::string appId;
    std::string appName;
    bool useMediation = false;
    bool debug = false;
    int themeStatus = 0;
    bool allowShowNotify = false;
    bool supportMultiProcess = false;
    std::vector<NetworkType> directDownloadNetworkTypes;
    MediationSetup mediation;
    PrivacySetup privacy;
    int ageGroup = 0;
    bool paid = false;
    int titleBarTheme = 0;
    // The adverts' own texts in the game's language.
    OverlayTextSource texts;
};

}  // namespace sdk::ads
