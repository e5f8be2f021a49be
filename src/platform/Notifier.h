#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A list of listeners for one kind of notification, keyed by their owner: adding for an owner
// that already listens adds nothing, and removing removes exactly that owner's listener. A
// listener removed while a notification is being delivered is not called afterwards, and one
// added meanwhile first hears the next notification.
template <typename... Args>
class Notifier {
public:
    using Listener = std::function<void(Args...)>;

    void add(const void* owner, Listener listener)
    {
        if (!owner || !listener || listens(owner))
            return;
        m_entries.push_back({owner, std::make_shared<Listener>(std::move(listener))});
    }

    void remove(const void* owner)
    {
        std::erase_if(m_entries, [owner](const Entry& e) { return e.owner == owner; });
    }

    bool listens(const void* owner) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(), [owner](const Entry& e) { return e.owner == owner; });
    }

    std::size_t size() const { return m_entries.size(); }

    void notify(Args... args)
    {
        // A snapshot, so that a listener may add or remove listeners (itself included).
        std::vector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot) {
            if (!stillListening(entry))
                continue;
            // Keep the callable alive for its own call even if it removes itself.
            std::shared_ptr<Listener> keep = entry.listener;
            (*keep)(args...);
        }
    }

private:
    struct Entry {
        const void* owner;
        std::shared_ptr<Listener> listener;
    };

    bool stillListening(const Entry& entry) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [&entry](const Entry& e) { return e.listener == entry.listener; });
    }

    std::vector<Entry> m_entries;
};

} // namespace platform
