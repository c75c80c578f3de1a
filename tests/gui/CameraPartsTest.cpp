// What a camera's threads are made of: addresses, pauses between attempts, modes, controls, what is plugged
// in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/videodev2.h>

#include <map>

#include "platform/desktop/camera/CameraAddress.h"
#include "platform/desktop/camera/CameraFault.h"
#include "platform/desktop/camera/DeviceControls.h"
#include "platform/desktop/camera/DeviceModes.h"
#include "platform/desktop/camera/Gst.h"
#include "platform/desktop/camera/Retry.h"
#include "platform/desktop/camera/VideoNodes.h"
#include "support/TempFolder.h"

namespace vintoral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CameraAddress, LosesWhoAsks) {
  const CameraAddress address = AddressOf("rtsp://gate:secret@192.168.1.20:554/film?channel=1");
  EXPECT_EQ(address.place, "rtsp://192.168.1.20:554/film?channel=1");
  EXPECT_EQ(address.user, "gate");
  EXPECT_EQ(address.password, "secret");
  EXPECT_FALSE(address.http);
}

TEST(CameraAddress, StaysAsItIsWithoutThem) {
  const CameraAddress address = AddressOf("HTTPS://Camera/a@b:c");
  EXPECT_EQ(address.place, "https://Camera/a@b:c");
  EXPECT_EQ(address.user, "");
  EXPECT_EQ(address.password, "");
  EXPECT_TRUE(address.http);
}

TEST(CameraAddress, ReadsWhatIsEscapedAndNoMore) {
  const CameraAddress address = AddressOf("http://a%40b:100%:%2F%zz%4@h");
  EXPECT_EQ(address.user, "a@b");
  EXPECT_EQ(address.password, "100%:/%zz%4");
  EXPECT_EQ(address.place, "http://h");
}

TEST(CameraAddress, TakesTheLastSignOfThePassword) {
  const CameraAddress address = AddressOf("rtsp://u:p@ss@h/x");
  EXPECT_EQ(address.user, "u");
  EXPECT_EQ(address.password, "p@ss");
  EXPECT_EQ(address.place, "rtsp://h/x");
}

TEST(CameraAddress, MayHaveAUserAlone) {
  const CameraAddress address = AddressOf("rtsp://u@h");
  EXPECT_EQ(address.user, "u");
  EXPECT_EQ(address.password, "");
  EXPECT_EQ(address.place, "rtsp://h");
}

TEST(CameraRetry, WaitsTwiceAsLongEachTime) {
  Retry retry;
  std::vector<long> pauses;
  for (int i = 0; i < 7; ++i)
    pauses.push_back(retry.Next().count());
  EXPECT_THAT(pauses, ElementsAre(1, 2, 4, 8, 16, 30, 30));
  retry.Reset();
  EXPECT_EQ(retry.Next().count(), 1);
}

std::vector<CameraMode> Modes(const std::string& caps) {
  gst_init(nullptr, nullptr);
  const GstOwned<GstCaps> parsed(gst_caps_from_string(caps.c_str()));
  return ModesOf(parsed.get());
}

TEST(CameraModes, AreEachSizeAndRateOnce) {
  EXPECT_THAT(
      Modes("image/jpeg, width=(int)1280, height=(int)720, framerate=(fraction)30/1; "
            "video/x-raw, format=YUY2, width=(int)640, height=(int)480, framerate=(fraction){ 30/1, 15/1 }; "
            "image/jpeg, width=(int)640, height=(int)480, framerate=(fraction){ 30000/1001, 60/1 }"),
      ElementsAre(CameraMode{640, 480, 15}, CameraMode{640, 480, 30}, CameraMode{640, 480, 60},
                  CameraMode{1280, 720, 30}));
}

TEST(CameraModes, OfARangeOfRatesIsTheFastest) {
  EXPECT_THAT(Modes("video/x-raw, width=(int)640, height=(int)480, framerate=(fraction)[ 1/1, 25/1 ]"),
              ElementsAre(CameraMode{640, 480, 25}));
}

TEST(CameraModes, AreNoneOfWhatHasNoSizeOrIsNoPicture) {
  EXPECT_THAT(Modes("video/x-raw, width=(int)[ 1, 4096 ], height=(int)480, framerate=(fraction)30/1; "
                    "video/x-h264, width=(int)640, height=(int)480, framerate=(fraction)30/1; "
                    "video/x-raw, width=(int)320, height=(int)240; "
                    "video/x-raw, width=(int)320, height=(int)240, framerate=(fraction)0/1"),
              IsEmpty());
}

TEST(CameraModes, TooManyLoseTheSlowOnesFirst) {
  std::string caps;
  for (int size = 1; size <= 15; ++size) {
    caps += (size > 1 ? "; " : "") + std::string("video/x-raw, width=(int)") + std::to_string(100 * size) +
            ", height=(int)100, framerate=(fraction){ 30/1, 20/1, 10/1 }";
  }
  const std::vector<CameraMode> modes = Modes(caps);
  ASSERT_EQ(modes.size(), 40U);  // 15 at 30, 15 at 20, and 10 of those at 10
  const auto at = [&](int rate) {
    return std::count_if(modes.begin(), modes.end(),
                         [&](const auto& mode) { return mode.framesPerSecond == rate; });
  };
  EXPECT_EQ(at(30), 15);
  EXPECT_EQ(at(20), 15);
  EXPECT_EQ(at(10), 10);
  EXPECT_EQ(modes.front(), (CameraMode{100, 100, 10}));
}

TEST(CameraModes, AreAskedForInWhateverFormatAndWhateverNearRate) {
  gst_init(nullptr, nullptr);
  const GstOwned<GstCaps> asked(CapsOf({640, 480, 30}));
  const auto fits = [&](const char* caps) {
    const GstOwned<GstCaps> offered(gst_caps_from_string(caps));
    return gst_caps_can_intersect(asked.get(), offered.get()) != 0;
  };
  EXPECT_TRUE(fits("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1"));
  EXPECT_TRUE(fits("image/jpeg, width=640, height=480, framerate=30000/1001"));
  EXPECT_FALSE(fits("image/jpeg, width=640, height=480, framerate=25/1"));
  EXPECT_FALSE(fits("image/jpeg, width=640, height=360, framerate=30/1"));
}

/// A device with a brightness from -64 to 64 at 3, a gain that it regulates itself, and a focus that is a
/// switch.
class Device {
 public:
  int Call(unsigned long request, void* argument) {
    if (request == VIDIOC_QUERYCTRL) {
      auto& range = *static_cast<v4l2_queryctrl*>(argument);
      if (!values.contains(range.id)) return -1;
      range.type = range.id == V4L2_CID_FOCUS_ABSOLUTE ? V4L2_CTRL_TYPE_BOOLEAN : V4L2_CTRL_TYPE_INTEGER;
      range.flags = range.id == V4L2_CID_GAIN ? V4L2_CTRL_FLAG_INACTIVE : 0;
      range.minimum = -64;
      range.maximum = 64;
      return 0;
    }
    auto& control = *static_cast<v4l2_control*>(argument);
    if (request == VIDIOC_G_CTRL) control.value = values.at(control.id);
    if (request == VIDIOC_S_CTRL) values.at(control.id) = control.value;
    return 0;
  }
  std::map<std::uint32_t, int> values = {
      {V4L2_CID_BRIGHTNESS, 3}, {V4L2_CID_GAIN, 1}, {V4L2_CID_FOCUS_ABSOLUTE, 0}};
  DeviceControls controls{[this](unsigned long request, void* argument) { return Call(request, argument); }};
};

TEST(CameraControls, AreThoseThatCanBeTurned) {
  const std::vector<CameraControl> controls = Device().controls.Read();
  ASSERT_EQ(controls.size(), 1U);
  EXPECT_EQ(controls[0].id, "brightness");
  EXPECT_EQ(controls[0].label, String::FromUtf8("Brillo"));
  EXPECT_EQ(controls[0].least, -64);
  EXPECT_EQ(controls[0].most, 64);
  EXPECT_EQ(controls[0].value, 3);
}

TEST(CameraControls, AreTurnedNoFurtherThanTheyGo) {
  Device device;
  device.controls.Write({{"brightness", 20}, {"gain", 9}, {"contrast", 5}, {"nonsense", 1}});
  EXPECT_EQ(device.values[V4L2_CID_BRIGHTNESS], 20);
  EXPECT_EQ(device.values[V4L2_CID_GAIN], 1);
  device.controls.Write({{"brightness", 2000}});
  EXPECT_EQ(device.values[V4L2_CID_BRIGHTNESS], 64);
  device.controls.Write({{"brightness", -2000}});
  EXPECT_EQ(device.values[V4L2_CID_BRIGHTNESS], -64);
}

TEST(CameraControls, OfNoDeviceAreNone) {
  EXPECT_THAT(DeviceControls(std::string("/dev/null")).Read(), IsEmpty());
  EXPECT_THAT(DeviceControls(std::string("/nowhere")).Read(), IsEmpty());
  EXPECT_THAT(DeviceControls(std::string()).Read(), IsEmpty());
}

TEST(CameraNodes, AreTheFirstOfEachDeviceByNumber) {
  const test::TempFolder folder;
  folder.Put("video10/name", "Tenth\n");
  folder.Put("video10/index", "0\n");
  folder.Put("video2/name", "Second\n");
  folder.Put("video2/index", "0\n");
  folder.Put("video3/name", "Second\n");
  folder.Put("video3/index", "1\n");
  folder.Put("vbi0/name", "No picture\n");
  folder.Put("vbi0/index", "0\n");
  folder.Put("video4/index", "0\n");
  std::vector<std::string> found;
  for (const VideoNode& node : VideoNodes(folder.Path()))
    found.push_back(node.name + " " + node.file);
  EXPECT_THAT(found, ElementsAre("Second /dev/video2", "Tenth /dev/video10"));
  EXPECT_THAT(VideoNodes(folder.Path("missing")), IsEmpty());
}

CameraFault Fault(GQuark domain, int code) {
  GError* const error = g_error_new(domain, code, "could not open rtsp://gate:secret@camera/");
  const CameraFault fault = FaultOf(*error);
  g_error_free(error);
  return fault;
}

TEST(CameraFaults, AreToldWithoutTheWordsOfOthers) {
  gst_init(nullptr, nullptr);
  EXPECT_EQ(Fault(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_AUTHORIZED), CameraFault::kRefused);
  EXPECT_EQ(Fault(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_BUSY), CameraFault::kBusy);
  EXPECT_EQ(Fault(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ), CameraFault::kBroken);
  EXPECT_EQ(Fault(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND), CameraFault::kUnreachable);
  EXPECT_EQ(Fault(GST_STREAM_ERROR, GST_STREAM_ERROR_CODEC_NOT_FOUND), CameraFault::kMissing);
  EXPECT_EQ(Fault(GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN), CameraFault::kMissing);
  EXPECT_EQ(Fault(GST_STREAM_ERROR, GST_STREAM_ERROR_DECODE), CameraFault::kGarbage);
  EXPECT_STREQ(Words(CameraFault::kRefused), "asks for another user or password");
}

}  // namespace
}  // namespace vintoral
