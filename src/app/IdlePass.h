#pragma once

namespace tavlo {

class MainContext;

// The main window's idle pass: the stored-nickname check the first time, then the NAMES and
// LIST refreshes that events asked for (never sent from inside the dispatcher).
class IdlePass {
public:
    explicit IdlePass(MainContext& context) : context_(context) {}
    void run();

private:
    void checkStoredNickname();
    static bool storedNicknameExists();
    // Offers the account program; true when it was started and the client quits.
    bool offerRegistration();

    MainContext& context_;
};

}  // namespace tavlo
