#pragma once

#include "platform/ApplicationInfo.h"

namespace platform {

// An application whose own address is a setting.
class FixedApplicationInfo : public ApplicationInfo {
public:
    explicit FixedApplicationInfo(std::string address = "https://games.example.com/girlgames/main")
        : m_address(std::move(address))
    {
    }
    std::string ownAddress() const override { return m_address; }
    void setOwnAddress(std::string address) { m_address = std::move(address); }

private:
    std::string m_address;
};

} // namespace platform
