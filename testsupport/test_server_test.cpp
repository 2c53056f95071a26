/*
 * Checks the scripted HTTP server from the outside with a blocking libcurl client: exact recording
 * of a binary upload over TLS, refusal of bad certificates, and the close, chunked and stall
 * replies. Fetch returns the transfer result, HTTP status and body together, so the tests can
 * assert on failed transfers as well as on replies. The tests share no server, so routes and logs
 * start empty.
 */
#include "testsupport/test_server.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace TestSupport {
namespace {

struct Answer {
  long status = 0;
  std::string body;
  CURLcode code = CURLE_OK;
};

// libcurl may deliver a body in several pieces, so they are appended. Returning a different count
// than it passed would abort the transfer.
size_t Collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

// A plain blocking client, independent of the engine's request code.
Answer Fetch(const std::string& url, const std::string* postBody = nullptr, curl_slist* headers = nullptr) {
  Answer a;
  CURL* h = curl_easy_init();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_CAINFO, TestServer::CaFile().c_str());
  // Clears a default CA directory that libcurl may be built with, leaving the test CA file to
  // decide.
  curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &a.body);
  curl_easy_setopt(h, CURLOPT_TIMEOUT, 20L);
  if (postBody) {
    // The explicit size is needed because the body may contain zero bytes; libcurl would otherwise
    // measure it as a C string. The data is not copied, so postBody must outlive the transfer.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, postBody->data());
  }
  if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
  a.code = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &a.status);
  curl_easy_cleanup(h);
  return a;
}

TEST(TestServerTest, RecordsRawBodiesAndHeadersOverTls) {
  TestServer server(TestServer::Tls::Trusted);
  server.On("/api/report/upload", [](const RecordedRequest& r) {
    return Reply::Text(std::to_string(r.body.size()), 201, "application/json");
  });

  // Bytes as a raw DEFLATE body carries them: zeros and high bytes, no text framing.
  const std::string body("\x00\xff\x78\x9c\x00\x01", 6);
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  headers = curl_slist_append(headers, "content-encoding: deflate");
  Answer a = Fetch(server.Url("/api/report/upload?x=1"), &body, headers);
  curl_slist_free_all(headers);
  EXPECT_EQ(a.code, CURLE_OK);
  EXPECT_EQ(a.status, 201);
  // The handler answers with the body size it saw. A body cut at its first zero byte would give
  // "0".
  EXPECT_EQ(a.body, "6");

  auto seen = server.Requests("/api/report/upload");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].target, "/api/report/upload?x=1");
  EXPECT_EQ(seen[0].body, body);
  EXPECT_EQ(seen[0].Header("CONTENT-ENCODING"), "deflate");
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
  EXPECT_FALSE(seen[0].HasHeader("Transfer-Encoding"));

  // A path without a route is still recorded, hence two requests in the log below.
  EXPECT_EQ(Fetch(server.Url("/missing")).status, 404);
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(TestServerTest, CertificatesOtherThanTrustedAreRejected) {
  for (auto tls : {TestServer::Tls::WrongHost, TestServer::Tls::UnknownIssuer}) {
    TestServer server(tls);
    server.On("/", Reply::Text("secret"));
    Answer a = Fetch(server.Url("/"));
    EXPECT_EQ(a.code, CURLE_PEER_FAILED_VERIFICATION) << static_cast<int>(tls);
    EXPECT_TRUE(a.body.empty());
    // The client gives up during the handshake, before it sends a request, so there is nothing to
    // record.
    EXPECT_TRUE(server.Requests().empty());
  }
}

TEST(TestServerTest, StallCloseAndChunkedReplies) {
  auto server = std::make_unique<TestServer>();
  server->On("/stall", Reply::Stall());
  server->On("/close", Reply::Close());
  server->On("/chunks", {.body = std::string(100000, 'z'), .chunkSize = 4096});
  EXPECT_EQ(Fetch(server->Url("/close")).code, CURLE_GOT_NOTHING);
  Answer chunks = Fetch(server->Url("/chunks"));
  EXPECT_EQ(chunks.body, std::string(100000, 'z'));

  // Stop the server while a client waits on the stall; the client sees the connection end.
  std::thread client([&] { EXPECT_NE(Fetch(server->Url("/stall")).code, CURLE_OK); });
  while (server->Requests("/stall").empty()) std::this_thread::yield();
  // The stalled request is already in the log, so the client has finished using the server pointer
  // to build its URL and is waiting for a reply.
  server.reset();
  client.join();
}

}  // namespace
}  // namespace TestSupport
