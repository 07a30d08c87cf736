// A store account as the stand-in reports it: the ids the game may keep and the scopes it was granted.
#pragma once

#include <string>
#include <vector>

namespace sdk::store {

struct Account {
    // The account's id within this game.
    std::string openId;
    // The same person's id across every game of the store; the compliance service is started with it.
    std::string unionId;
    std::string nickname;
    std::vector<std::string> scopes;

    bool operator==(const Account&) const = default;
};

}  // namespace sdk::store
