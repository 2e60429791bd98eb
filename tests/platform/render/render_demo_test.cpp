// A small scene drawn into the offscreen target and saved as render_artifacts/render_demo.png
// under the test's working folder (the build's tests folder), to be looked at by a person:
// sprites at several sizes, turns, flips and tints, a bar, and labels in three scripts.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/render_device.h"
#include "render_test_support.h"

namespace wl {
namespace {

TEST(RenderDemoTest, DrawsTheShowcaseFrame) {
  auto device = test::MakeDevice(RenderBackend::Offscreen, 960, 540);
  ASSERT_TRUE(device);
  ImageLibrary& images = device->images();
  images.AddRgba("mem:white", RgbaImage(4, 4, Color::White()));
  ImageId tower = images.Find("art/cannon_tower");
  ImageId gem = images.Find("art/gem");
  ImageId white = images.Find("mem:white");
  CameraView camera = CameraView::ForViewport({0, 0}, 2.7f, device->viewport());

  device->BeginFrame(Color(0.18f, 0.42f, 0.22f));
  device->FillRect({0, 300, 960, 70}, Color(0.62f, 0.5f, 0.32f));  // the road
  device->FillRect({0, 300, 960, 4}, Color(0.45f, 0.35f, 0.2f));

  // Towers placed in world units: their natural size times a scale.
  const float scales[] = {0.6f, 1.0f, 1.6f};
  const float xs[] = {-3.6f, -2.2f, -0.2f};
  for (int i = 0; i < 3; ++i) {
    SpriteDraw s;
    s.image = tower;
    float ppu = camera.PixelsPerUnit(device->viewport()).y;
    s.size = images.NaturalSize(tower) * (scales[i] * ppu);
    s.pivot = {0.5f, 0.0f};
    s.position = camera.WorldToScreen({xs[i], -0.3f}, device->viewport());
    s.flipX = i == 1;
    device->DrawSprite(s);
  }
  SpriteDraw flash;
  flash.image = tower;
  flash.size = {60, 70};
  flash.position = {560, 330};
  flash.color = Color(1, 0.35f, 0.35f);  // hit flash tint
  device->DrawSprite(flash);
  for (int i = 0; i < 6; ++i) {
    SpriteDraw g;
    g.image = gem;
    g.size = {24.0f + 8 * i, 24.0f + 8 * i};
    g.position = {640.0f + 50 * i, 420};
    g.rotation = 15.0f * i;
    g.color = Color(1, 1, 1, 1 - 0.12f * i);
    device->DrawSprite(g);
  }
  SpriteDraw missing;
  missing.image = images.Find("art/not_drawn_yet");
  missing.size = {40, 40};
  missing.position = {900, 330};
  device->DrawSprite(missing);

  // A health bar: frame, background, then the filled share.
  device->FillRect({520, 250, 104, 14}, Color(0.08f, 0.08f, 0.1f));
  SpriteDraw bar;
  bar.image = white;
  bar.size = {100, 10};
  bar.pivot = {0, 0.5f};
  bar.position = {522, 257};
  bar.color = Color(0.35f, 0.05f, 0.05f);
  device->DrawSprite(bar);
  bar.color = Color(0.9f, 0.15f, 0.1f);
  bar.fillAmount = 0.62f;
  device->DrawSprite(bar);

  TextStyle title;
  title.size = 40;
  device->DrawText("<b>Wave 3</b>  <color=#FFD700>Gold 150</color>", {20, 16, 600, 50}, title);
  TextStyle ru = title;
  ru.size = 34;
  device->DrawText("<color=#FF7060>Волна 3</color> — <b>Золото</b> 150", {20, 70, 600, 44}, ru);
  device->DrawText("波次 3 <size=22><color=#9BE7FF>（第二关）</color></size> 金币",
                   {20, 118, 600, 44}, ru);
  TextStyle body;
  body.size = 20;
  body.align = HorizontalAlign::Center;
  body.verticalAlign = VerticalAlign::Middle;
  body.color = Color(0.95f, 0.95f, 0.9f);
  device->FillRect({620, 20, 320, 150}, Color(0, 0, 0, 0.45f));
  device->DrawText(
      "Build towers on the <color=#7FDBFF>glowing places</color> to stop every wave before it "
      "reaches the gate. 在敌人到达城门之前建造防御塔。",
      {630, 20, 300, 150}, body);
  TextStyle small = body;
  small.size = 13;
  small.align = HorizontalAlign::Right;
  small.verticalAlign = VerticalAlign::Bottom;
  device->DrawText("13 px: Wave 3 · Волна 3 · 波次 3", {0, 500, 940, 30}, small);
  device->EndFrame();

  std::string error;
  ASSERT_TRUE(device->SaveScreenshot("render_artifacts/render_demo.png", &error)) << error;
  EXPECT_EQ(device->lastFrameStats().placeholders, 1);
  EXPECT_GT(device->lastFrameStats().glyphs, 100);
}

}  // namespace
}  // namespace wl
