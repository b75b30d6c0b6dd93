/*
 * Plays the part of an ad service with placeholder cards built from the engine's own UI. A unit's
 * `Load`, `Show` and `Close` put their events on the network's queue, and `DeliverPending` runs
 * those that are due, so loads finish and events arrive only while it keeps being called. Time is
 * measured unscaled because a full-screen card sets the game's time scale to zero until it is
 * taken down. Units hold a reference to the network, which must outlive them.
 */
#include "platform/ads/local_ad_network.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"

namespace velmora {

namespace {

constexpr int kCardOrder = 30000;  // above every canvas of the game
const Color kBackdrop{0.04f, 0.05f, 0.09f, 0.9f};
const Color kPaper{0.97f, 0.96f, 0.92f, 1};
const Color kTag{1.0f, 0.6f, 0.1f, 1};
const Color kInk{0.12f, 0.13f, 0.18f, 1};
const Color kButton{0.24f, 0.47f, 0.85f, 1};
const Color kWhite{1, 1, 1, 1};

// The defaults stretch an element over its whole parent, so `{}` means fill it.
struct Place {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 sizeDelta{0, 0};
    Vec2 position{0, 0};
    Vec2 pivot{0.5f, 0.5f};
};

SceneObject& Element(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<RectLayout>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.sizeDelta = place.sizeDelta;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    return object;
}

Image& Fill(SceneObject& object, Color color, bool takesTouches) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = takesTouches;
    return image;
}

Label& Text(SceneObject& parent, std::string name, const Place& place, std::string text, float size,
            Color color) {
    auto& label = Element(parent, std::move(name), place).AddComponent<Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = TextAlignment::MiddleCenter;
    label.wrap = true;
    return label;
}

// Counts the rewarded card down in unscaled time, since game time stands still under it.
class RewardCountdown : public Component {
public:
    double remaining = 0;
    Ref<Label> label;
    std::function<void()> onEarned;

    void OnUpdate() override {
        // An empty handler marks a countdown that has already paid out.
        if (!onEarned) return;
        remaining -= Time::UnscaledDeltaTime();
        // The small tolerance keeps a rounding remainder from costing one more frame.
        if (remaining > 1e-6) {
            if (Label* shown = label.Get()) {
                // Rounds up: 4.2 left reads "5 s", and 4.0000005 reads "4 s" thanks to the
                // subtraction.
                shown->text =
                    "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining - 1e-6))) + " s";
            }
            return;
        }
        if (Label* shown = label.Get()) shown->text = "Reward earned";
        // Moved out and cleared before the call, so the reward is reported once even if the
        // handler leads back here. A moved-from `std::function` is not guaranteed to be empty,
        // hence the explicit null.
        const auto earned = std::move(onEarned);
        onEarned = nullptr;
        earned();
    }
};

}  // namespace

struct LocalAdNetwork::Pending {
    // Keeps the unit alive until its event is delivered, which is why the queued lambdas can
    // capture a bare `this`. Null for an action that belongs to the network itself.
    std::shared_ptr<Unit> unit;
    double due = 0;
    std::function<void()> action;
};

// Runs from `Idle` through `Loading`, `Loaded` and `Showing` to `Closed`; `Destroyed` can follow
// each of these and is final. It must be owned by a `shared_ptr`, since queueing an event calls
// `shared_from_this`.
class LocalAdNetwork::Unit final : public AdUnit, public std::enable_shared_from_this<Unit> {
public:
    Unit(LocalAdNetwork& network, AdFormat format, std::string unitId, AdEvents events)
        : network_(network), format_(format), unitId_(std::move(unitId)), events_(std::move(events)) {}

    void Load() override {
        if (state_ == State::Destroyed || state_ == State::Showing) return;
        state_ = State::Loading;
        network_.Queue(shared_from_this(), network_.loadSeconds, [this] {
            // Two `Load` calls queue two results; the first to arrive settles the state and the
            // second finds it changed and does nothing.
            if (state_ != State::Loading) return;
            // Asked at delivery and not when `Load` was called, so a failure set up during the
            // wait still counts.
            const bool fail = network_.TakeFailure(network_.failLoad_, format_);
            state_ = fail ? State::Idle : State::Loaded;
            if (fail && events_.failedToLoad) events_.failedToLoad("no fill");
            if (!fail && events_.loaded) events_.loaded();
        });
    }

    bool IsLoaded() const override { return state_ == State::Loaded; }

    void Show() override {
        if (state_ == State::Destroyed) return;
        const bool fail = network_.TakeFailure(network_.failShow_, format_);
        if (state_ != State::Loaded || fail) {
            const std::string why = fail ? "the ad could not be shown" : "the ad is not loaded";
            // A refused show leaves the state as it was: a loaded unit stays loaded.
            network_.Queue(shared_from_this(), 0, [this, why] {
                if (events_.failedToShow) events_.failedToShow(why);
            });
            return;
        }
        state_ = State::Showing;
        card_ = &BuildCard();
        if (format_ != AdFormat::Banner) {
            // The current scale is kept instead of assuming 1, so a game already paused at 0 is
            // still paused after the ad.
            frozenScale_ = Time::TimeScale();
            Time::SetTimeScale(0);
            network_.Queue(shared_from_this(), 0, [this] {
                if (events_.opening) events_.opening();
            });
        }
    }

    void Destroy() override {
        if (state_ == State::Destroyed) return;
        // Must run before the state changes, because `TakeDown` restores the time scale only while
        // the state is `Showing`. `Close` keeps the same order.
        TakeDown();
        state_ = State::Destroyed;
        network_.Drop(*this);
    }

    // The close button: the events follow on the next delivery.
    void Close() {
        // A second press finds another state, so `closed` is sent once per show.
        if (state_ != State::Showing) return;
        TakeDown();
        state_ = State::Closed;
        network_.Queue(shared_from_this(), 0, [this] {
            if (events_.closed) events_.closed();
        });
    }

    AdFormat Format() const { return format_; }
    bool IsDestroyed() const { return state_ == State::Destroyed; }
    SceneObject* CardObject() const { return card_.Get(); }

private:
    enum class State { Idle, Loading, Loaded, Showing, Closed, Destroyed };

    void TakeDown() {
        if (SceneObject* card = card_.Get()) {
            card->SetActive(false);
            card->GetWorld().Destroy(*card);
        }
        card_ = nullptr;
        if (state_ == State::Showing && format_ != AdFormat::Banner) Time::SetTimeScale(frozenScale_);
    }

    SceneObject& BuildCard() {
        World& world = World::Current();
        SceneObject& root = world.CreateObject(format_ == AdFormat::Banner ? "AdBannerCard" : "AdCard");
        world.KeepAcrossLoads(root);
        // A full-screen card sorts at 30001, one above a banner that is still up.
        root.AddComponent<Canvas>().sortingOrder = kCardOrder + (format_ == AdFormat::Banner ? 0 : 1);
        if (format_ == AdFormat::Banner) {
            BuildBanner(root);
        } else {
            BuildFullScreen(root);
        }
        return root;
    }

    void BuildBanner(SceneObject& root) {
        // The standard banner, centred on the bottom edge; it takes no touch.
        SceneObject& strip =
            Element(root, "Banner", {{0.5f, 0}, {0.5f, 0}, {kBannerWidth, kBannerHeight}, {0, 0}, {0.5f, 0}});
        Fill(strip, kPaper, false);
        Fill(Element(strip, "Tag", {{0, 0}, {0, 1}, {44, 0}, {22, 0}}), kTag, false);
        Text(strip, "TagText", {{0, 0}, {0, 1}, {44, 0}, {22, 0}}, "AD", 16, kWhite).bold = true;
        // Leaves room for the tag: 320 - 56 is 264 wide, centred at 160 + 22 = 182, so it runs
        // from 50 to 314 while the tag ends at 44.
        Text(strip, "Text", {{0, 0}, {1, 1}, {-56, 0}, {22, 0}}, "Placeholder banner ad", 19, kInk);
    }

    void BuildFullScreen(SceneObject& root) {
        const bool rewarded = format_ == AdFormat::Rewarded;
        // Takes touches over the whole screen, so they do not reach the game underneath.
        Fill(Element(root, "Backdrop", {}), kBackdrop, true);
        SceneObject& paper = Element(root, "Card", {{0.08f, 0.24f}, {0.92f, 0.76f}});
        Fill(paper, kPaper, true);
        SceneObject& tag = Element(paper, "Tag", {{0, 1}, {1, 1}, {0, 64}, {0, -32}});
        Fill(tag, kTag, true);
        Text(tag, "Text", {}, "PLACEHOLDER AD", 28, kWhite).bold = true;
        Text(paper, "Title", {{0, 0.6f}, {1, 0.8f}}, rewarded ? "Rewarded video" : "Interstitial", 40, kInk)
            .bold = true;
        Text(paper, "Note", {{0.08f, 0.42f}, {0.92f, 0.6f}},
             rewarded ? "Watch to the end to earn the reward."
                      : "No real advertisement is shown in this build.",
             24, kInk);
        if (rewarded) {
            Label& countdown = Text(paper, "Countdown", {{0, 0.28f}, {1, 0.42f}}, "", 30, kButton);
            auto& timer = paper.AddComponent<RewardCountdown>();
            // Read when the card is built; a later change applies from the next card on.
            timer.remaining = network_.rewardSeconds;
            timer.label = &countdown;
            // The handler shares ownership, so the unit outlives its caller's pointer while the
            // countdown holds it. The earning goes through the queue too, ahead of the `closed`
            // event that a later press adds.
            timer.onEarned = [self = shared_from_this()] {
                self->network_.Queue(self, 0, [unit = self.get()] {
                    if (unit->events_.earnedReward) unit->events_.earnedReward();
                });
            };
            // Gives the label its first text, before the timer has had an update.
            countdown.text =
                "Reward in " + std::to_string(static_cast<int>(std::ceil(timer.remaining))) + " s";
        }
        // The button is 72 high and its centre lies 36 above the anchor, so its lower edge sits at
        // 6% of the card's height.
        SceneObject& close = Element(paper, "Close", {{0.5f, 0.06f}, {0.5f, 0.06f}, {220, 72}, {0, 36}});
        Fill(close, kButton, true);
        auto& button = close.AddComponent<Button>();
        button.onClick.emplace_back([self = shared_from_this()] { self->Close(); });
        Text(close, "Text", {}, "Close", 30, kWhite).bold = true;
    }

    LocalAdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    AdEvents events_;
    State state_ = State::Idle;
    Ref<SceneObject> card_;
    float frozenScale_ = 1;
};

// Defined here because the header only declares `Unit` and `Pending`, and destroying the queue
// needs the complete types.
LocalAdNetwork::LocalAdNetwork() = default;
LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::Initialize(std::function<void()> done) {
    // Queued without a unit, so `done` runs from `DeliverPending` and never inside this call.
    if (done) Queue(nullptr, 0, std::move(done));
}

void LocalAdNetwork::SetTestDevices(const std::vector<std::string>& deviceIds) {
    testDevices_ = deviceIds;
}

std::shared_ptr<AdUnit> LocalAdNetwork::Create(AdFormat format, const std::string& unitId, AdEvents events) {
    // The list holds weak pointers, so the caller owns the unit; entries whose unit is gone are
    // swept out here to keep the list from growing.
    std::erase_if(units_, [](const std::weak_ptr<Unit>& held) { return held.expired(); });
    auto unit = std::make_shared<Unit>(*this, format, unitId, std::move(events));
    units_.push_back(unit);
    return unit;
}

void LocalAdNetwork::Queue(std::shared_ptr<Unit> unit, double delay, std::function<void()> action) {
    // A delay of 0 is due at the next delivery; a delay of 2 queued at 10 is due at 12.
    pending_.push_back({std::move(unit), Time::UnscaledNow() + delay, std::move(action)});
}

void LocalAdNetwork::Drop(const Unit& unit) {
    std::erase_if(pending_, [&unit](const Pending& entry) { return entry.unit.get() == &unit; });
}

void LocalAdNetwork::DeliverPending() {
    const double now = Time::UnscaledNow();
    // Due entries leave the queue before their actions run, since an action may queue or drop
    // entries and upset a loop over `pending_`. An event queued by a handler waits for the next
    // call.
    std::vector<Pending> due;
    for (auto entry = pending_.begin(); entry != pending_.end();) {
        if (entry->due <= now + 1e-9) {
            due.push_back(std::move(*entry));
            entry = pending_.erase(entry);
        } else {
            ++entry;
        }
    }
    for (const Pending& entry : due) {
        // A handler of an earlier event may have destroyed the ad.
        if (!entry.unit || !entry.unit->IsDestroyed()) entry.action();
    }
}

// Returns the first match in order of creation, or null when no ad of that format has a card up.
SceneObject* LocalAdNetwork::Card(AdFormat format) const {
    for (const std::weak_ptr<Unit>& held : units_) {
        if (const auto unit = held.lock(); unit && unit->Format() == format && unit->CardObject()) {
            return unit->CardObject();
        }
    }
    return nullptr;
}

// Takes the same path as the close button, so `closed` follows on a later delivery. Banners are
// passed over, and false means no full-screen card was up.
bool LocalAdNetwork::CloseCard() {
    for (const std::weak_ptr<Unit>& held : units_) {
        if (const auto unit = held.lock(); unit && unit->Format() != AdFormat::Banner && unit->CardObject()) {
            unit->Close();
            return true;
        }
    }
    return false;
}

}  // namespace velmora
