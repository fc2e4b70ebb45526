/*
 * Declares the adapter through which the version check reaches the main context. Each override
 * forwards to a single context call, and the adapter holds only a reference, so the context must
 * outlive it.
 */
#pragma once

#include "update/UpdateHost.h"

namespace tavlo {

class MainContext;

// The main context as the version check sees it.
class ContextUpdateHost : public UpdateHost {
public:
    explicit ContextUpdateHost(MainContext& context) : context_(context) {}
    bool sendVersionCheck(std::int32_t sku, std::uint32_t version) override;
    bool isGameRunning(const std::string& serviceName) override;
    void disconnect() override;
    void closeConnection() override;
    void resetFailedJoin() override;
    void dropPendingRequest() override;
    void closeMainWindow() override;

private:
    MainContext& context_;
};

}  // namespace tavlo
