// Loopback round trips per second: WsClient::ReqNow against the test WebSocket server's echo,
// with 1 and 64 requests in flight, plain and AES-encrypted, beside a bare Beast client that
// writes and reads the same frames with no queue, no frame loop and no JSON model. The client
// runs headless frames that wait for handed-off steps between them, as a fixed-step run does.
// "vs_bare" in the bare rows is filled by the client rows of the same in-flight count.
#include <benchmark/benchmark.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <map>
#include <string>

#include "backend/rpc/ws_client.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/hand_off.h"
#include "testsupport/test_ws_server.h"

namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ZyPlugin::RPC::JObject;
using ZyPlugin::RPC::RPCResp;
using ZyPlugin::RPC::WsClient;

constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";
constexpr int kTrips = 4000;

std::map<std::pair<int, bool>, double> bareRate;  // (in flight, aes) -> round trips per second

TestSupport::WsCipher Cipher(bool aes) { return aes ? TestSupport::WsCipher{kKey, kIv} : TestSupport::WsCipher{}; }

void BM_WsClientReqNow(benchmark::State& state) {
  int inFlight = int(state.range(0));
  bool aes = state.range(1) != 0;
  TestSupport::TestWsServer server(TestSupport::TestWsServer::Tls::Off, Cipher(aes));
  double rate = 0;
  for (auto _ : state) {
    Engine::TestWorld world;
    WsClient* client = WsClient::Create();
    client->URL = server.Url("/");
    if (aes) client->EncryptKey = kKey, client->EncryptIV = kIv;
    client->Connect();
    while (!client->IsConnected()) {
      Engine::HandOffSignal::Wait(std::chrono::milliseconds(5));
      world.Step();
    }
    int sent = 0, done = 0;
    auto param = JObject::New({{"seq", 1}, {"text", "hello"}});
    std::function<void(RPCResp&)> again = [&](RPCResp&) {
      ++done;
      if (sent < kTrips) ++sent, client->ReqNow("Echo.Hi", param, again);
    };
    auto start = std::chrono::steady_clock::now();
    for (; sent < inFlight; ++sent) client->ReqNow("Echo.Hi", param, again);
    while (done < kTrips) {
      Engine::HandOffSignal::Wait(std::chrono::milliseconds(5));
      world.Step();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rate = kTrips / seconds;
    Engine::Object::Destroy(client->gameObject());
    world.Step();
  }
  state.counters["trips_per_s"] = rate;
  if (double bare = bareRate[{inFlight, aes}]; bare > 0) state.counters["bare_over_client"] = bare / rate;
}

void BM_BareBeastEcho(benchmark::State& state) {
  int inFlight = int(state.range(0));
  bool aes = state.range(1) != 0;
  TestSupport::TestWsServer server(TestSupport::TestWsServer::Tls::Off, Cipher(aes));
  std::string plain = R"({"T":"Req","ID":1,"A":"Echo.Hi","P":{"seq":1,"text":"hello"}})";
  double rate = 0;
  for (auto _ : state) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::resolver resolver(io);
    websocket::stream<beast::tcp_stream> ws(io);
    beast::get_lowest_layer(ws).connect(*resolver.resolve("127.0.0.1", std::to_string(server.port())).begin());
    beast::get_lowest_layer(ws).socket().set_option(boost::asio::ip::tcp::no_delay(true));
    ws.handshake("127.0.0.1", "/");
    ws.text(true);
    beast::flat_buffer buffer;
    auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < kTrips; done += inFlight) {
      for (int i = 0; i < inFlight; ++i) {
        // The same work per frame as the client: encrypt out, decrypt in.
        std::string frame = aes ? TestSupport::AesZeroEncrypt(plain, kKey, kIv) : plain;
        ws.write(boost::asio::buffer(frame));
      }
      for (int i = 0; i < inFlight; ++i) {
        ws.read(buffer);
        std::string text = beast::buffers_to_string(buffer.data());
        buffer.consume(buffer.size());
        if (aes) benchmark::DoNotOptimize(TestSupport::AesZeroDecrypt(text, kKey, kIv));
      }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rate = kTrips / seconds;
    ws.close(websocket::close_code::normal);
  }
  state.counters["trips_per_s"] = rate;
  bareRate[{inFlight, aes}] = rate;
}

}  // namespace

// The bare peer first, so each client row can print its ratio.
BENCHMARK(BM_BareBeastEcho)->ArgsProduct({{1, 64}, {0, 1}})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WsClientReqNow)->ArgsProduct({{1, 64}, {0, 1}})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
