#pragma once

#include "platform/Ui.h"
#include "update/InstalledProducts.h"
#include "update/PendingUpdate.h"
#include "update/UpdateHost.h"
#include "update/UpdateInstaller.h"
#include "update/UpdateMessages.h"

#include <string>

namespace tavlo {

// Asks the server whether a product is current and acts on its answer: go on, offer an
// optional update, or require one, downloading and applying it when the user agrees.
class VersionCheck {
public:
    // `supportAddress` ends the message shown when a game's patch failed.
    VersionCheck(InstalledProducts& products, Ui& ui, UpdateHost& host, UpdateInstaller& installer,
                 std::string supportAddress);

    // Sends the product's number and installed version to the server.
    bool requestCheck(const ProductRecord& record);
    // The server's answer: true when the caller may go on (log in, rejoin or host).
    bool handleCheckAnswer(const std::string& text);

private:
    // These work on a copy of the record: the list may be rebuilt while the nested loops of the
    // boxes, the download and the patch run, so results go back through confirm().
    bool offerUpdate(ProductRecord record, PendingUpdate& update);
    bool finishClientUpdate(const PendingUpdate& update);
    bool applyGameUpdate(ProductRecord record, const PendingUpdate& update);
    void confirm(std::int32_t sku, std::uint32_t version);
    bool refuse(const PendingUpdate& update);

    InstalledProducts& products_;
    Ui& ui_;
    UpdateHost& host_;
    UpdateInstaller& installer_;
    UpdateMessages messages_;
    std::string supportAddress_;
};

}  // namespace tavlo
