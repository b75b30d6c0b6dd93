/*
 * Drives a live game session with weighted random inputs and stops at the first sign of a fault.
 * For each input, Run reads the player's holdings, sends one action, then looks in turn at logged
 * failures, a fault noted inside the input, and the holdings compared with those before. At
 * intervals and after the last input it also tries to bring the game back to the menu. The choices
 * draw on one seeded generator, so adding, removing or reordering a draw changes what a known seed
 * does from there on. The session can be replaced in the middle of a run, so scene pointers must
 * not be kept from one input to the next.
 */
#include "tests/play/monkey.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "content/clock/network_time.h"
#include "engine/base/log.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/time.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/widgets.h"
#include "gameplay/bars/item_time_second.h"
#include "gameplay/bars/item_top_bar.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/door3d.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"
#include "platform/ads/local_ad_network.h"
#include "platform/platform_module.h"
#include "tests/app/field_hands.h"
#include "tests/play/holdings.h"
#include "tests/play/level_player.h"
#include "ui/guide/panel_guide.h"

namespace velmora {
namespace {

struct Shape {
    int width;
    int height;
    float notch;  // the share of the height above the safe area
};
constexpr std::array<Shape, 6> kShapes = {{{1080, 1920, 0},
                                           {720, 1280, 0},
                                           {1080, 2400, 0.04f},
                                           {1200, 1600, 0},
                                           {600, 1300, 0.05f},
                                           {1440, 2560, 0}}};

// Inputs between two proofs that the game can still be left or played on.
constexpr int64_t kWayOutEvery = 2500;
// Inputs between two comparisons of the save file with the game.
constexpr int64_t kSaveCheckEvery = 50;
// How long the way out may take, in presses (each followed by a second of play).
constexpr int kWayOutPresses = 900;

// True when the hit is the root itself or lies anywhere below it. A raycast may land on a child,
// such as a button's label, so comparing with the button alone would miss it. A null hit gives
// false.
bool Under(const SceneObject* hit, const SceneObject& root) {
    for (; hit; hit = hit->Parent()) {
        if (hit == &root) return true;
    }
    return false;
}

}  // namespace

// Draws from the caller's generator, not from a Monkey's own, so the inputs of a seed are the same
// whether a save was written first or an existing one is reused.
void Monkey::WriteRandomSave(const std::filesystem::path& folder, std::mt19937& random) {
    // Both ends are included: pick(0, 3) gives four values, so a test against 0 holds one time in
    // four.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    PreferenceStore store;
    store.Open(folder);
    // A quarter of the saves are held to levels 1 to 8; the rest spread over 1 to 110.
    const int level = pick(0, 3) == 0 ? pick(1, 8) : pick(1, 110);
    store.SetInt("LocalKeyLevelIndex", level);
    // The flag can be 1 at level 1 alone, and then half the time. On higher levels the second draw
    // is skipped.
    store.SetInt("LocalKeyisLaucherEntryLevel", level == 1 && pick(0, 1) == 0 ? 1 : 0);
    // One save in three has at most 60 gold, so that purchases the player can't afford come up
    // too.
    store.SetInt("LocalKeyGold", pick(0, 2) == 0 ? pick(0, 60) : pick(0, 20000));
    store.SetInt("LocalKeypower", pick(0, 7));
    for (const char* prop : {"LocalKeyProp1", "LocalKeyProp2", "LocalKeyProp3"})
        store.SetInt(prop, pick(0, 4));
    // At most three stars a level: a save at level 10 holds 0 to 30.
    store.SetInt("LocalKeyTotalStar", pick(0, 3 * level));
    store.SetInt("LocalKeyStarChestBoxStar", pick(0, 40));
    // The chest index trails the level by 1 to 4 and is held at zero: level 10 gives 6 to 9, level
    // 2 gives 0 or 1.
    store.SetInt("LocalKeyLevelChestBoxIndex", std::max(0, level - 1 - pick(0, 3)));
    store.SetInt("LocalKeyPigGold", pick(0, 3000));
    store.SetInt("LocalKeyresurgence", pick(0, 5));
    store.SetInt("LocalKeyGoldAds", pick(0, 10));
    store.Commit();
    store.Close();
}

Monkey::Monkey(unsigned seed, std::filesystem::path folder) : random_(seed), folder_(std::move(folder)) {}

Monkey::~Monkey() = default;

// Opens a session on the kept folder with a newly drawn screen. Run calls it once and Input calls
// it again for a restart; the generator carries on, so each start may get another shape.
void Monkey::Start() {
    // The old session must be gone before the new one is built. Assigning alone would construct
    // the second while the first still had the same save folder in use.
    game_.reset();
    const Shape& shape = kShapes[static_cast<size_t>(Pick(static_cast<int>(kShapes.size())))];
    width_ = shape.width;
    height_ = shape.height;
    GameSession::Settings settings{.width = width_, .height = height_, .dataFolder = folder_};
    const float top = static_cast<float>(height_) * shape.notch;
    // The rectangle starts at 0 and loses its height at the top: 1080x2400 with a notch of 0.04
    // leaves out 96 pixels, for a safe height of 2304. Without a notch the session's default
    // stays.
    if (shape.notch > 0) settings.safeArea = Rect{0, 0, static_cast<float>(width_), height_ - top};
    game_ = std::make_unique<GameSession>(settings);
    // Runs 0.5 to 3.4 s, so the first input can meet the game at different points of its opening.
    game_->RunFor(0.5 + Pick(30) * 0.1);
}

std::string Monkey::Run(int64_t inputs) {
    // Listens before the first Start and until after the last reset, so failures logged while the
    // game opens or closes are counted as well.
    LogListener listener([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Error && level != LogLevel::Failure) return;
        ++failures_;
        lastFailure_ = std::string(line);
    });
    Start();
    for (int64_t i = 0; i < inputs; ++i) {
        const Holdings before = Holdings::Read();
        const int failuresBefore = failures_;
        Input();
        // Counted before the checks, so that Sent() gives the number of the input that caused the
        // fault.
        ++sent_;
        if (failures_ != failuresBefore) return "a failure was logged after " + action_ + ": " + lastFailure_;
        if (!fault_.empty()) return fault_;
        if (std::string fault = CheckFaults(before); !fault.empty()) return fault;
        // The last input is followed by this check whatever the interval: 6000 inputs are checked
        // after 2500, 5000 and 6000.
        if (sent_ - lastWayOut_ >= kWayOutEvery || i + 1 == inputs) {
            lastWayOut_ = sent_;
            if (std::string fault = CheckWayOut(); !fault.empty()) return fault;
            if (failures_ != failuresBefore) return "a failure was logged on the way out: " + lastFailure_;
        }
    }
    // Closed here rather than in the destructor, so that the return below sees what the shutdown
    // logs.
    game_.reset();
    return failures_ == 0 ? std::string() : "a failure was logged at the end: " + lastFailure_;
}

// Compares the holdings on both sides of one input, which may move the level, the level chest and
// the count of watched videos by one at most. When the input was a restart, the two readings come
// from different sessions, so the same limits hold across it.
std::string Monkey::CheckFaults(const Holdings& before) {
    const Holdings now = Holdings::Read();
    if (std::string negative = now.Negative(); !negative.empty()) return negative + " after " + action_;
    if (now.level > before.level + 1) return "two levels were won at once after " + action_;
    if (now.levelChest > before.levelChest + 1) return "the level chest moved twice after " + action_;
    if (now.videosWatched > before.videosWatched + 1) return "one video was rewarded twice after " + action_;
    // Between frames the file holds what the game holds: a kill then loses nothing, and leaves no
    // purchase, whose steps all run in one frame, half done.
    if (sent_ % kSaveCheckEvery == 0) {
        const std::array<std::pair<const char*, int>, 6> saved = {{{"LocalKeyGold", now.gold},
                                                                   {"LocalKeypower", now.power},
                                                                   {"LocalKeyProp1", now.props[0]},
                                                                   {"LocalKeyProp2", now.props[1]},
                                                                   {"LocalKeyProp3", now.props[2]},
                                                                   {"LocalKeyPigGold", now.pigGold}}};
        for (const auto& entry : saved) {
            const std::optional<int> file = Holdings::SavedInt(folder_, entry.first);
            // A key the file doesn't have yet is passed over; a value that is there must match
            // exactly.
            if (file && *file != entry.second)
                return std::string("the save file holds ") + entry.first + " " + std::to_string(*file) +
                       " while the game holds " + std::to_string(entry.second) + " after " + action_;
        }
    }
    const Data* data = Data::i();
    if (data && data->gameState == GameState::game && data->CurrLevel == nullptr)
        return "a level is played without its row after " + action_;
    return {};
}

// Picks evenly among the buttons a finger could press now: interactable, active, positioned on the
// screen, and topmost at that position. A button covered by a dialog drops out at the raycast.
// Null when none is left. Use the result before the game steps again, since a step may destroy the
// button.
Button* Monkey::RandomLiveButton() {
    auto* ui = game_->GetEngine().Module<UiModule>();
    std::vector<Button*> live;
    for (Button* button : game_->GetWorld().FindAll<Button>()) {
        if (!button->IsInteractable() || !button->Object().ActiveInHierarchy()) continue;
        const Vec2 at = GameSession::ScreenPosition(button->Object());
        if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(width_) || at.y > static_cast<float>(height_))
            continue;
        if (ui && Under(ui->Raycast(at), button->Object())) live.push_back(button);
    }
    if (live.empty()) return nullptr;
    return live[static_cast<size_t>(Pick(static_cast<int>(live.size())))];
}

Vec2 Monkey::RandomPoint() {
    return {static_cast<float>(Pick(width_)), static_cast<float>(Pick(height_))};
}

void Monkey::TapButton(bool twice) {
    Button* button = RandomLiveButton();
    if (!button) {
        action_ = "a tap with no button to aim at";
        game_->Tap(RandomPoint());
        return;
    }
    const Vec2 at = GameSession::ScreenPosition(button->Object());
    // Named before the tap, which may destroy the button. Parents are put in front until the text
    // reaches 80 characters, so the last one added may carry it past that.
    std::string path = button->Object().Name();
    for (const SceneObject* up = button->Object().Parent(); up && path.size() < 80; up = up->Parent())
        path = up->Name() + "/" + path;
    action_ = std::string(twice ? "a double tap" : "a tap") + " on " + path;
    if (!twice) {
        game_->Tap(at);
        return;
    }
    // A second tap that grants again what the first granted is a reward given twice.
    const Holdings before = Holdings::Read();
    // The first tap may destroy the button, so it is looked up again through this reference
    // instead of the raw pointer.
    const Ref<SceneObject> target(&button->Object());
    game_->Tap(at);
    // Leaves 0 to 3 steps between the taps, so the second can land before the game has finished
    // answering the first.
    game_->Step(Pick(4));
    const Holdings between = Holdings::Read();
    SceneObject* second = nullptr;
    // Must be asked before the second tap, which may itself change what lies at this point.
    if (auto* ui = game_->GetEngine().Module<UiModule>()) second = ui->Raycast(at);
    // When the first tap took the button away, the second presses whatever came in its place.
    const bool same = second && target.Get() && Under(second, *target.Get());
    game_->Tap(at);
    const Holdings after = Holdings::Read();
    // Both taps must show a gain, each against the reading just before it. The fault is left in
    // fault_ for Run to pick up, as this method returns nothing.
    if (same && between.GainedOver(before) && after.GainedOver(between))
        fault_ = "a reward was granted twice by " + action_;
}

// Outside a level both ends are random points. In a level the drag starts on a random piece, and
// two in three of those drags end at the hole; a null piece or a missing door leaves the random
// point in place.
void Monkey::DragOnField() {
    Data* data = Data::i();
    const bool inLevel = data && data->gameState == GameState::game && !data->m_cells.empty() &&
                         Game3D::i.Get() && SceneCamera::Main();
    Vec2 from = RandomPoint();
    Vec2 to = RandomPoint();
    if (inLevel) {
        const Cell3D* cell =
            data->m_cells[static_cast<size_t>(Pick(static_cast<int>(data->m_cells.size())))].Get();
        if (cell) from = FieldHands::OnScreen(cell->GetTransform().Position());
        if (Pick(3) != 0 && Game3D::i->m_door.Get())
            to = FieldHands::OnScreen({0, 0, Game3D::i->m_door->GetTransform().Position().z});
    }
    action_ = "a drag";
    if (Pick(4) == 0) {
        action_ = "a flick";
        game_->Drag(from, to, 2);
    } else {
        game_->Drag(from, to, 3 + Pick(10));
    }
}

// Half the gestures end in a Cancel, the other half in two Ups in a row, each at its own random
// point. The first Move shifts the touch by 50 pixels, the second sends it anywhere.
void Monkey::SecondFinger() {
    const Vec2 from = RandomPoint();
    action_ = "a second finger";
    game_->Touch(static_cast<int>(PointerKind::Down), from, 1);
    game_->Touch(static_cast<int>(PointerKind::Move), from + Vec2{30, 40}, 2);
    game_->Touch(static_cast<int>(PointerKind::Move), RandomPoint(), 2);
    if (Pick(2) == 0) {
        game_->Touch(static_cast<int>(PointerKind::Cancel), RandomPoint(), 0);
    } else {
        game_->Touch(static_cast<int>(PointerKind::Up), RandomPoint(), 1);
        game_->Touch(static_cast<int>(PointerKind::Up), RandomPoint(), 0);
    }
}

void Monkey::Wait() {
    action_ = "a wait";
    // Nine waits in ten take 1 to 12 steps; the tenth may take up to 240.
    game_->Step(1 + Pick(Pick(10) == 0 ? 240 : 12));
}

// One roll picks the action, and the limits add up: a branch's share is its limit less the one
// before. Single taps get 420 in 1000, double taps 80, restarts 3, and waits the remaining 187.
// Widening one branch narrows the next unless the later limits move too. Each branch sets action_,
// which the fault reports quote.
void Monkey::Input() {
    const int roll = Pick(1000);
    if (roll < 420) {
        TapButton(false);
    } else if (roll < 500) {
        TapButton(true);
    } else if (roll < 640) {
        DragOnField();
    } else if (roll < 690) {
        action_ = "a tap anywhere";
        game_->Tap(RandomPoint());
    } else if (roll < 720) {
        SecondFinger();
    } else if (roll < 740) {
        action_ = "the back key";
        game_->Back();
    } else if (roll < 760) {
        action_ = "a focus loss";
        game_->SetFocus(false);
        game_->Step(Pick(30));
        game_->SetFocus(true);
    } else if (roll < 775) {
        // Half the jumps are 30 to 4029 s, the others whole hours from 1 to 48. One in four goes
        // back, carried by the sign passed on below.
        const int seconds = Pick(2) == 0 ? 30 + Pick(4000) : 3600 * (1 + Pick(48));
        const bool back = Pick(4) == 0;
        action_ =
            std::string("the clock jumping ") + (back ? "back " : "on ") + std::to_string(seconds) + " s";
        NetworkTime::SetTestTime(back ? -seconds : seconds);
        game_->Step();
    } else if (roll < 790) {
        action_ = "the device asleep";
        game_->JumpClock(1 + Pick(Pick(4) == 0 ? 7200 : 60));
        game_->Step();
    } else if (roll < 810) {
        action_ = "a failing ad";
        // With any other ad network, or none, the cast gives null and the input is just a step.
        if (auto* ads = dynamic_cast<LocalAdNetwork*>(Platform::Ads())) {
            const AdFormat format = Pick(2) == 0 ? AdFormat::Rewarded : AdFormat::Interstitial;
            if (Pick(2) == 0) {
                ads->FailNextLoad(format);
            } else {
                ads->FailNextShow(format);
            }
        }
        game_->Step();
    } else if (roll < 813) {
        action_ = "a restart";
        Start();
    } else {
        Wait();
    }
}

// Runs when the game is stuck, in whatever state that is, so the level data, guide, piece and
// timer are each tested before they are read.
std::string Monkey::Describe() const {
    const Data* data = Data::i();
    std::string text = "last input " + action_;
    if (data) {
        text += ", state " + std::to_string(static_cast<int>(data->gameState)) + ", paused " +
                std::to_string(data->IsPausePanelOn) + ", special packs " +
                std::to_string(data->IsSpePanelOn) + ", guide " + std::to_string(data->IsGuideNow) +
                ", video " + std::to_string(data->IsPlayVedio) + ", pieces " +
                std::to_string(data->m_cells.size());
    }
    if (data) text += ", level " + std::to_string(data->LevelIndex());
    if (const PanelGuide* guide = PanelGuide::Ins.Get()) {
        text += ", guide panel";
        if (guide->m_info)
            text += " step " + std::to_string(guide->m_info->m_Id) + " on " + guide->m_info->target +
                    (guide->m_targetCell.Get() ? " with its piece" : " without a piece");
        if (const Cell3D* cell = guide->m_targetCell.Get()) {
            const Vec3 at = cell->GetTransform().Position();
            text += " in state " + std::to_string(static_cast<int>(cell->m_state)) + " at " +
                    std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z);
            const Vec2 screen = FieldHands::OnScreen(at);
            text += " seen at " + std::to_string(screen.x) + "," + std::to_string(screen.y);
            if (auto* ui = game_->GetEngine().Module<UiModule>()) {
                const SceneObject* hit = ui->Raycast(screen);
                text += " under " + (hit ? hit->Name() : std::string("nothing"));
            }
            bool reached = false;
            // Looks through all the hits, not just the nearest, so a piece lying under others
            // still counts as reached.
            for (const RaycastHit& hit : Physics::RaycastAll(SceneCamera::Main()->ScreenPointToRay(screen)))
                reached = reached || hit.object.Get() == &cell->Object();
            text += reached ? ", a ray reaches it" : ", no ray reaches it";
        }
    }
    text += ", time scale " + std::to_string(Time::TimeScale());
    if (const ItemTopBar* bar = ItemTopBar::i.Get(); bar && bar->_timeSecond)
        text += ", seconds left " + std::to_string(bar->_timeSecond->LeftTime());
    text += "; buttons:";
    // Lists every button found, without the tests of RandomLiveButton, so a button that is present
    // but can't be pressed shows up too.
    for (Button* button : game_->GetWorld().FindAll<Button>()) text += " " + button->Object().Name();
    text += "; roots:";
    // Names the active panels two levels below each root, under active parents.
    for (SceneObject* root : game_->GetWorld().Roots()) {
        for (SceneObject* child : root->Children()) {
            if (child->ActiveInHierarchy()) {
                for (SceneObject* panel : child->Children()) {
                    if (panel->ActiveInHierarchy()) text += " " + panel->Name();
                }
            }
        }
    }
    return text;
}

// False also when the step, its piece or the field isn't ready, for instance while the piece is in
// a state other than Normal; CheckWayOut then goes on to its other moves.
bool Monkey::DragGuidedPiece() {
    const PanelGuide* guide = PanelGuide::Ins.Get();
    const Data* data = Data::i();
    if (!guide || !guide->m_info || !data || !data->IsGuideMove(guide->m_info->m_Id) || !Game3D::i.Get() ||
        !Game3D::i->m_door.Get() || !SceneCamera::Main())
        return false;
    const Cell3D* cell = guide->m_targetCell.Get();
    if (!cell || cell->m_state != CellState::Normal) return false;
    // As the finger of the tutorial shows: from the piece straight into the hole.
    const Vec2 from = FieldHands::OnScreen(cell->GetTransform().Position());
    const Vec2 to = FieldHands::OnScreen({0, 0, Game3D::i->m_door->GetTransform().Position().z});
    game_->Drag(from, to, 12);
    game_->RunFor(1);
    return true;
}

// Reaching the menu is the one success: a level played to its end doesn't finish the check by
// itself. Each round makes one move in a fixed order of preference: the guided piece, a whole
// level, the card's close button, then a random live button.
std::string Monkey::CheckWayOut() {
    // The state alone doesn't prove the menu usable. The loading panel must be gone and Play must
    // be topmost at its own position, so a dialog lying over it keeps the search going.
    const auto menu = [this] {
        const Data* data = Data::i();
        if (!data || data->gameState != GameState::main || game_->Find("PanelLoadingLevel(Clone)"))
            return false;
        auto* ui = game_->GetEngine().Module<UiModule>();
        SceneObject* play = game_->Find("Btn_Play");
        return play && ui && Under(ui->Raycast(GameSession::ScreenPosition(*play)), *play);
    };
    int plays = 0;
    for (int press = 0; press < kWayOutPresses; ++press) {
        if (menu()) return {};
        const Data* playing = Data::i();
        if (DragGuidedPiece()) continue;
        // At most two levels are played in one check; after that the game must be left through its
        // buttons. A whole level costs one of the 900 presses.
        if (plays < 2 && playing && playing->gameState == GameState::game && !playing->IsPausePanelOn &&
            !playing->IsSpePanelOn && !game_->Find("PanelLoadingLevel(Clone)")) {
            // A level is proved by playing it to its end as a person would, tutorial steps included;
            // a dialog left open on it is pressed away below like any other.
            ++plays;
            // Seeded from the monkey's own generator, so that the level is played the same way
            // when the seed is repeated.
            LevelPlayer player(*game_, random_(), {});
            player.PlayLevel();
            continue;
        }
        // The card comes before other buttons because it stops time until it is closed.
        if (SceneObject* close = game_->Find("Card/Close")) {
            game_->Tap(*close);
        } else if (Button* button = RandomLiveButton()) {
            game_->Tap(GameSession::ScreenPosition(button->Object()));
        }
        // Time runs on even when there was nothing to press, so an animation or a loading screen
        // can finish by itself.
        game_->RunFor(1);
    }
    return "a dead end: the menu was not reached in " + std::to_string(kWayOutPresses) + " presses (" +
           Describe() + ")";
}

}  // namespace velmora
