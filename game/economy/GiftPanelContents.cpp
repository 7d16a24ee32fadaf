// The gift panel's contents: the reward wheel as a turning disc of eight segments (each a slice
// picture with its reward and a sensor volume), the pointer with its payout sensor, the ticking
// sensor beside it, the spin button and message line; below it the daily gift's claim buttons.
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/EconomySounds.h"
#include "game/economy/FortuneWheel.h"
#include "game/economy/Gifts.h"
#include "game/economy/WinSparkle.h"
#include "game/shell/SoundManager.h"
#include "game/ui/Kit.h"
#include "game/ui/Theme.h"

namespace gx::EconomyBuilder {

namespace {

// The turn of each segment, its box width and the size of the reward table all follow from this
// count: eight segments take 45 degrees each.
constexpr int kSegments = 8;
// The disc, backing and sensor circle are sized from this: 340 gives a disc 680 across, a backing
// of 740 and sensors 210.8 from the centre. The hub, the icons and the text boxes have fixed sizes
// and don't follow it.
constexpr float kWheelRadius = 340;
// Segment sensors sit on this circle, just touching their neighbours.
constexpr float kSensorRadius = 0.62f * kWheelRadius;

struct SegmentReward {
  int coins, gems;
};
// Index k is the segment's place clockwise from the top of the unturned disc. An entry may pay
// both kinds, as {100, 2} does; BuildSegment then joins the two numbers.
constexpr SegmentReward kRewards[kSegments] = {{50, 0}, {0, 1}, {100, 0}, {0, 3}, {250, 0}, {100, 2}, {75, 0}, {0, 10}};

// Gives null when the texture doesn't load; Picture then still makes its object, with no sprite
// set. Each call makes a new Sprite, even for a path used before.
std::shared_ptr<Sprite> SpriteOf(const std::string& path) {
  auto tex = Assets::Load<Texture2D>(path);
  return tex ? Sprite::Create(tex) : nullptr;
}

Text* Label(Scene& scene, const std::string& name, Transform* parent, Vector2 pos, Vector2 size, float fontSize,
            const std::string& text, Color color) {
  GameObject* go = NewUIObject(scene, name, parent);
  ui::PlaceAt(go, {0.5f, 0.5f}, pos, size);
  Text* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = color;
  // Wheel text and pictures take no presses, so they can't block a control lying beneath them.
  t->raycastTarget = false;
  return t;
}

Image* Picture(Scene& scene, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
               std::shared_ptr<Sprite> sprite, Color color = Color::white()) {
  GameObject* go = NewUIObject(scene, name, parent);
  ui::PlaceAt(go, {0.5f, 0.5f}, pos, size);
  Image* img = go->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->color = color;
  img->raycastTarget = false;
  return img;
}

// Makes two separate children of the disc for segment k: the slice with its label and icon, and a
// plain sensor object that carries the reward. Both get the same turn and ride on the disc, so the
// picture and the payout stay together as it spins.
void BuildSegment(Scene& scene, Transform* disc, FortuneWheel& wheel, int k) {
  const float turn = -360.0f * static_cast<float>(k) / kSegments;  // clockwise from the top
  const std::string name = "WheelSegment" + std::to_string(k);
  // The slice picture's centre lies at its bottom middle, 244 of its 256 pixels below the tip.
  const float side = kWheelRadius * 256 / 244;
  // Four pictures serve eight segments: k % 4 gives segments 0 and 4 the same one.
  Image* slice =
      Picture(scene, name + "Slice", disc, {0, 0}, {side, side}, SpriteOf("UI/WheelSegment" + std::to_string(k % 4)));
  // The slice must turn about the disc's centre, not its own middle. That point is 6 of the
  // picture's 256 pixels above the bottom edge; the 244 pixels from there to the rim scale to
  // exactly 340, the wheel's radius.
  slice->rectTransform()->pivot = {0.5f, 6.0f / 256};
  slice->transform()->localRotation = Quaternion::Euler(0, 0, turn);
  const SegmentReward r = kRewards[k];
  const bool both = r.coins > 0 && r.gems > 0;
  // Segment 5 reads "100+2"; a segment with one kind shows that number alone, so {0, 3} reads "3".
  const std::string amount =
      both ? std::to_string(r.coins) + "+" + std::to_string(r.gems) : std::to_string(r.coins > 0 ? r.coins : r.gems);
  // As a child of the slice the label turns with it. A joined amount gets smaller type to fit the
  // same 230 wide box.
  Label(scene, "Amount", slice->transform(), {0, side * 0.24f}, {230, 70}, both ? 46 : 58, amount, Color::white());
  // Gems win the choice of icon: segment 5 pays coins as well but shows the gem.
  Picture(scene, "Icon", slice->transform(), {0, side * 0.1f}, {70, 70}, SpriteOf(r.gems > 0 ? "UI/Gem" : "UI/Coin"));

  // The sensor: a plain object on the disc, named uniquely, tagged for the ticking sensor.
  GameObject* sensor = scene.CreateGameObject(name, disc);
  const float a = turn * Mathf::Deg2Rad;
  // Places the sensor in the middle of its slice. For k = 2 the turn is -90 degrees, so -sin(a) is
  // 1 and cos(a) is 0: the sensor lies at (210.8, 0), to the right of the centre.
  sensor->transform()->localPosition = {-std::sin(a) * kSensorRadius, std::cos(a) * kSensorRadius, 0};
  sensor->transform()->localRotation = Quaternion::Euler(0, 0, turn);
  sensor->tag = "RewardItem";
  // A box across the slice, as wide as the slice where the pointer's sensor reaches: at rest the
  // pointer touches the segment under it and, only within a degree of a border, its neighbour too.
  auto* box = sensor->AddComponent<BoxCollider>();
  box->isSensor = true;
  // Half a slice is 22.5 degrees, so the width is 2 * 210.8 * tan(22.5), about 174.6. The eight
  // boxes thus form a closed ring, with no gap for the pointer to rest in.
  box->size = {2 * kSensorRadius * std::tan(Mathf::PI / kSegments), 0.3f * kSensorRadius, 40};
  auto* reward = sensor->AddComponent<SpinReward>();
  reward->Coins = r.coins;
  reward->Gems = r.gems;
  wheel.RewardObjects.push_back(reward);
}

// The backing behind the wheel: a bounce when the wheel stops on a win, then a slow gold flash.
std::shared_ptr<const AnimatorController> BackingController() {
  // Holds the normal size, from which the win bounce also starts.
  auto rest = AnimationClip::Make("SpinWheelBackingRest", 0.1f).Scale("", {{0, {1, 1, 1}}});
  auto win =
      AnimationClip::Make("SpinWheelBackingWin", 0.6f)
          .Scale("", {{0, {1, 1, 1}}, {0.15f, {1.07f, 1.07f, 1}}, {0.35f, {0.97f, 0.97f, 1}}, {0.6f, {1, 1, 1}}});
  // The first and last keys are both white, so one round runs into the next without a jump.
  auto flash = AnimationClip::Make("SpinWheelBackingFlash", 1.2f, true)
                   .Tint("", {{0, Color::white()}, {0.6f, {1, 0.93f, 0.6f, 1}}, {1.2f, Color::white()}});
  auto c = std::make_shared<AnimatorController>();
  c->name = "SpinWheelBacking";
  // FortuneWheel.h lists the win and flash states by these names, so renaming one means changing
  // both places.
  c->Layer()
      .State("SpinWheelBackingRest", rest.Share())
      .State("SpinWheelBackingWin", win.Share())
      .State("SpinWheelBackingFlash", flash.Share());
  return c;
}

// The backing is the fixed parent. Only the disc under it turns, while the pointer picture and the
// two sensors hang from the backing and stay at the top as the segments pass beneath them.
FortuneWheel* BuildWheel(Scene& scene, Transform* panel, Vector2 centre) {
  GameObject* backing = NewUIObject(scene, "SpinWheelBacking", panel);
  ui::PlaceAt(backing, {0.5f, 0.5f}, centre, {2 * kWheelRadius + 60, 2 * kWheelRadius + 60});
  Image* ring = backing->AddComponent<Image>();
  ring->sprite = SpriteOf("UI/WheelRim");
  ring->raycastTarget = false;

  GameObject* discGo = NewUIObject(scene, "FortuneWheel", backing->transform());
  ui::PlaceAt(discGo, {0.5f, 0.5f}, {0, 0}, {2 * kWheelRadius, 2 * kWheelRadius});
  auto* wheel = discGo->AddComponent<FortuneWheel>();
  auto* backingAnim = backing->AddComponent<Animator>();
  backingAnim->controller = BackingController();
  wheel->SpinWheelBackingAnim = backingAnim;
  auto* source = discGo->AddComponent<AudioSource>();
  source->outputAudioMixerGroup = SoundManager::EffectsMixer();  // silent with the other effects
  wheel->SourceAudio = source;
  wheel->SpinCompleteSound = Assets::Load<AudioClip>("Audio/SpinComplete");
  wheel->DrumRollSound = Assets::Load<AudioClip>("Audio/DrumRoll");
  for (int k = 0; k < kSegments; ++k) BuildSegment(scene, discGo->transform(), *wheel, k);
  // Comes after the segments so that it covers the point where their tips meet.
  Picture(scene, "Hub", discGo->transform(), {0, 0}, {150, 150}, SpriteOf("UI/Coin"));

  // The pointer over the top of the disc, its payout sensor reaching down onto the sensors' circle.
  GameObject* pointer = NewUIObject(scene, "Pointer", backing->transform());
  ui::PlaceAt(pointer, {0.5f, 0.5f}, {0, kWheelRadius + 20}, {70, 70});
  Image* tip = pointer->AddComponent<Image>();
  tip->sprite = SpriteOf("UI/Gem");
  tip->raycastTarget = false;
  // Half a turn makes the picture point down at the disc.
  pointer->transform()->localRotation = Quaternion::Euler(0, 0, 180);
  GameObject* payout = scene.CreateGameObject("PointerSensor", backing->transform());
  // On the unturned disc this is the exact centre of segment 0's box.
  payout->transform()->localPosition = {0, kSensorRadius, 0};
  auto* box = payout->AddComponent<BoxCollider>();
  box->isSensor = true;
  // Kept tiny so that it seldom meets two segments: half its width, 1 unit at radius 210.8, is
  // only about 0.27 degrees.
  box->size = {2, 2, 40};
  // A segment entering this sensor means a payout, so it starts switched off; left on, segments
  // passing during a spin would reach the pointer's listener.
  box->SetEnabled(false);
  payout->AddComponent<FortuneWheelPointer>()->FW = wheel;
  // The wheel's Pointer is this sensor object, not the visible picture named "Pointer".
  wheel->Pointer = payout;

  // Same place and size as the payout sensor, but a separate object that is left switched on, so
  // it meets segments while the disc turns. It has its own audio source, apart from the wheel's.
  GameObject* ticker = scene.CreateGameObject("TickSensor", backing->transform());
  ticker->transform()->localPosition = {0, kSensorRadius, 0};
  auto* tickBox = ticker->AddComponent<BoxCollider>();
  tickBox->isSensor = true;
  tickBox->size = {2, 2, 40};
  auto* audio = ticker->AddComponent<FortuneWheelAudio>();
  audio->Source = ticker->AddComponent<AudioSource>();
  audio->Source->outputAudioMixerGroup = SoundManager::EffectsMixer();
  audio->TickSound = Assets::Load<AudioClip>("Audio/WheelTick");
  return wheel;
}

}  // namespace

// Builds the wheel first, since the stars, spin button and message are all hooked up to it
// afterwards. The frame must already belong to a scene. The returned parts are what
// RefreshGiftPanel needs each time the panel opens or closes.
GiftPanelParts BuildGiftPanelContents(GameObject* frame, std::function<void(const std::string&)> showMessage) {
  Scene& scene = *frame->scene();
  Transform* panel = frame->transform();
  GiftPanelParts parts;
  FortuneWheel* wheel = BuildWheel(scene, panel, {0, 230});
  parts.wheel = wheel;
  GameObject* sparkle = ui::Node(frame, "WinParticleEffect", {.pos = {0, 230}});
  auto* stars = sparkle->AddComponent<WinSparkle>();
  // The backing reaches 370 from the centre, so a radius of 380 puts the stars just outside it.
  stars->radius = kWheelRadius + 40;
  for (int k = 0; k < 14; ++k)
    stars->stars.push_back(
        ui::Picture(sparkle, "Star" + std::to_string(k), {.rect = {.size = {70, 70}}, .sprite = "Star"}));
  sparkle->SetActive(false);
  wheel->WinParticleEffect = sparkle;
  wheel->onStop = [] { EconomySounds::Vibrate(700); };

  gx::Button* spin = ui::Button(
      frame, "SpinButton", {.rect = {.pos = {0, -250}, .size = {440, 140}}, .text = "Spin!", .tone = ui::Tone::Pink});
  // Reset runs before SpinWheel on every press. The wheel is handed in as the listener's target,
  // so the lambda captures no pointer.
  spin->onClick.AddPersistentListener(wheel, [](FortuneWheel& w) {
    w.Reset();
    w.SpinWheel();
  });
  wheel->SpinButton = spin->gameObject();
  Text* message = ui::Label(
      frame, "ComeBackText",
      {.rect = {.pos = {0, -250}, .size = {820, 120}}, .text = FortuneWheel::kComeBack, .color = ui::theme().inkSoft});
  // The message shares its position with the spin button, so it starts hidden and RefreshGiftPanel
  // chooses between them.
  message->gameObject()->SetActive(false);
  wheel->ComeBackText = message->gameObject();
  wheel->ComeBackMessage = message;

  GameObject* row = ui::Node(frame, "DailyGifts", {.pos = {0, -500}, .size = {800, 300}});
  auto* gifts = row->AddComponent<Gifts>();
  gifts->showMessage = std::move(showMessage);
  ui::Label(row, "GiftCaption", {.rect = {.pos = {0, 110}, .size = {780, 70}}, .text = "Daily gift"});
  // The amounts are read from the component once, here; changing them later would change what is
  // paid but not the button's text.
  gx::Button* coins = ui::Button(row, "FreeCoinsGiftButton",
                                 {.rect = {.anchor = {0, 0.5f}, .pos = {195, 0}, .size = {370, 150}},
                                  .text = std::to_string(gifts->dailyFreeCoinsAmount),
                                  .tone = ui::Tone::Gold,
                                  .icon = "Coin"});
  coins->onClick.AddPersistentListener(gifts, [](Gifts& g) { g.GetFreeCoins(); });
  gx::Button* gems = ui::Button(row, "FreeGemsGiftButton",
                                {.rect = {.anchor = {1, 0.5f}, .pos = {-195, 0}, .size = {370, 150}},
                                 .text = std::to_string(gifts->dailyFreeGemsAmount),
                                 .tone = ui::Tone::Blue,
                                 .icon = "Gem"});
  gems->onClick.AddPersistentListener(gifts, [](Gifts& g) { g.GetFreeGems(); });
  // Both buttons go in one list because PrepareGifts opens and closes them together. It also copes
  // with an empty list and no wait text, so it may run before these are set.
  gifts->FreeGiftAwardButtons = {coins, gems};
  Text* wait = ui::Label(row, "WaitText",
                         {.rect = {.pos = {0, -115}, .size = {780, 80}},
                          .text = "Your next gift is on its way",
                          .size = ui::theme().smallSize,
                          .color = ui::theme().inkSoft});
  gifts->WaitText = wait->gameObject();
  parts.gifts = gifts;
  return parts;
}

// The gifts are refreshed on opening and on closing. The spin button and message are set only on
// opening, and closing only hides the win stars.
void RefreshGiftPanel(const GiftPanelParts& parts, bool show) {
  if (parts.gifts) parts.gifts->PrepareGifts(Gifts::GiftReady());
  FortuneWheel* wheel = parts.wheel;
  if (!wheel) return;
  if (show) {
    // The hours are whole numbers, so "over 1" and "under 2" are opposites: at 2 the button shows,
    // at 1 the message. A wheel still turning keeps the button hidden whatever the hours say.
    if (GameObject* b = wheel->SpinButton.get()) b->SetActive(Gifts::SpinReady() && wheel->Speed <= 0);
    if (GameObject* t = wheel->ComeBackText.get()) t->SetActive(Gifts::ShowComeBack());
  } else if (GameObject* p = wheel->WinParticleEffect.get()) {
    p->SetActive(false);
  }
}

}  // namespace gx::EconomyBuilder
