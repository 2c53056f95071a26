#pragma once
// For tests: a loopback house-ad service over HTTPS (test CA) at the account service's base
// address, serving "get_adv", "get_adv_reward" and a real PNG picture.
//   HouseAdService service;                         // sets ZY_ZRPASS_BASE_URL, unsets it when done
//   service.Ad(7, 1, "https://store.example/7");    // get_adv answers this ad with the picture
//   service.server().On("/api/Adv/get_adv", Reply::Stall());
#include <stdlib.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "engine/platform/web_request.h"
#include "testsupport/test_server.h"

namespace GameClient::Testing {

// A w × h RGB PNG: a diagonal blend of two colours, so a picture is easy to tell apart.
inline std::string MakePng(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  auto be32 = [](std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto chunk = [&](std::string& out, const char* type, const std::string& data) {
    be32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
  };
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw += '\0';
    for (int x = 0; x < w; ++x) {
      int t = 255 * (x + y) / (w + h);
      raw += static_cast<char>(r * (255 - t) / 255 + 40 * t / 255);
      raw += static_cast<char>(g * (255 - t) / 255 + 200 * t / 255);
      raw += static_cast<char>(b * (255 - t) / 255 + 120 * t / 255);
    }
  }
  uLongf size = compressBound(raw.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
  packed.resize(size);
  std::string ihdr;
  be32(ihdr, w);
  be32(ihdr, h);
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  std::string png = "\x89PNG\r\n\x1a\n";
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", "");
  return png;
}

inline TestSupport::Reply JsonReply(const std::string& text, int status = 200) {
  return TestSupport::Reply::Text(text, status, "application/json");
}

class HouseAdService {
 public:
  static constexpr const char* kGetAd = "/api/Adv/get_adv";
  static constexpr const char* kReward = "/api/Adv/get_adv_reward";
  static constexpr const char* kPicture = "/ad.png";

  HouseAdService() : server_(TestSupport::TestServer::Tls::Trusted) {
    Engine::WebRequest::SetCaFile(TestSupport::TestServer::CaFile());
    setenv("ZY_ZRPASS_BASE_URL", server_.Url("/").c_str(), 1);
    server_.On(kPicture, {.headers = {{"Content-Type", "image/png"}}, .body = MakePng(320, 180, 230, 90, 30)});
    server_.On(kReward, JsonReply(R"({"code":1,"msg":"","data":{"reward":true}})"));
  }
  ~HouseAdService() { unsetenv("ZY_ZRPASS_BASE_URL"); }

  // get_adv answers this ad, its picture served here.
  void Ad(int id, int type, const std::string& url, const std::string& extra = "") {
    server_.On(kGetAd, JsonReply(R"({"code":1,"msg":"","data":{"id":)" + std::to_string(id) + R"(,"type":)" +
                                 std::to_string(type) + R"(,"url":")" + url + R"(","img":")" + server_.Url(kPicture) +
                                 "\"" + extra + "}}"));
  }
  size_t Count(const char* path) const { return server_.Requests(path).size(); }
  TestSupport::TestServer& server() { return server_; }

 private:
  TestSupport::TestServer server_;
};

}  // namespace GameClient::Testing
