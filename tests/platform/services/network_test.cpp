/*
 * Runs the real network clients against servers on loopback. A client's request goes out in the
 * background while the test plays the server on its own thread: it receives, answers with chosen
 * bytes and then awaits the result. For HTTPS an openssl process is the server, with a certificate
 * that a client trusts only if it is told to. The last test checks that clients and background
 * jobs can be dropped without waiting for a silent peer.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/runtime.h"
#include "foundation/time/world_time_api.h"
#include "platform/services/curl_web_client.h"
#include "platform/services/loopback.h"
#include "platform/services/udp_ntp_client.h"
#include "support/garbage.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;
using testing::HasSubstr;

// A quarter of a second is exact in the binary fractions of NTP, so the time can be compared for
// equality.
constexpr UtcTime kServerTime = sys_days(2031y / 3 / 4) + 250ms;

/// Asks a server that sends `reply`, from its own port or from another.
std::optional<UtcTime> AskForTime(const std::string& reply, bool fromElsewhere = false) {
  const LoopbackSocket server(SOCK_DGRAM), stranger(SOCK_DGRAM);
  UdpNtpClient client(server.port);
  // A reply from the stranger should be ignored, so that case runs to its timeout, which is kept
  // short.
  const auto pending = client.Ask("127.0.0.1", fromElsewhere ? 200ms : 5s);

  std::string request(100, '\0');
  sockaddr from{};
  socklen_t size = sizeof from;
  request.resize(recvfrom(server.handle, request.data(), request.size(), 0, &from, &size));
  // The first byte, 0x1b, is version 3 and mode 3, a client's question; the other 47 are zero.
  EXPECT_EQ(request, "\x1b" + std::string(47, '\0'));
  sendto((fromElsewhere ? stranger : server).handle, reply.data(), reply.size(), 0, &from, size);
  return Await(pending);
}

std::string UrlOf(const LoopbackSocket& server) { return fmt::format("http://127.0.0.1:{}/", server.port); }

/// Fetches from a server that sends these bytes and hangs up.
WebReply Fetch(const std::string& bytes) {
  const LoopbackSocket server(SOCK_STREAM);
  CurlWebClient client;
  const auto pending = client.Get(UrlOf(server), 5s);
  const int connection = accept(server.handle, nullptr, nullptr);
  char request[1000];
  // The request is read before the connection is closed, since closing with unread bytes can reset
  // it and lose the reply.
  recv(connection, request, sizeof request, 0);
  // A client that has had enough may hang up early; without the flag, writing on would kill the
  // test with a signal.
  send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  close(connection);
  return Await(pending);
}

TEST(UdpNtpClient, BelievesOnlyASoundReplyOfTheServerAsked) {
  const std::string sound = Ntp::Reply(kServerTime);
  EXPECT_EQ(AskForTime(sound), kServerTime);
  EXPECT_EQ(AskForTime(sound, true), std::nullopt);

  // The first has the mode of a question instead of an answer; the second has zeros in its last
  // eight bytes, where the time of sending belongs.
  const std::string clientMode = "\x1b" + sound.substr(1), noTime = sound.substr(0, 40) + std::string(8, '\0');
  // The byte 0xdc is a server's mode with both leap bits set, by which a server says that its
  // clock is not synchronized.
  const std::string unsynchronized = "\xdc" + sound.substr(1);
  for (const std::string& reply : {std::string(), sound.substr(0, 47), sound + "x", sound + Garbage(60'000),
                                   Garbage(48), clientMode, noTime, unsynchronized}) {
    EXPECT_EQ(AskForTime(reply), std::nullopt) << reply.size() << " bytes";
  }
}

TEST(CurlWebClient, GivesOnlyAWholeSuccessfulBodyOfBoundedSize) {
  const std::string ok = "HTTP/1.1 200 OK\r\n", body = Garbage(1000);
  const WebReply sound = Fetch(ok + "Content-Length: 1000\r\n\r\n" + body);
  EXPECT_EQ(sound.error, "");
  EXPECT_EQ(sound.body, body);

  // Among them are a body one byte short of its promised 1001, one over the size limit that names
  // no length, and a redirect to a local file.
  const std::string failures[] = {
      "",
      body,
      ok + "Content-Length: 1001\r\n\r\n" + body,
      ok + "\r\n" + Garbage(4 * CurlWebClient::kLargestBody),
      "HTTP/1.1 503 Busy\r\n\r\nlater",
      "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n",
  };
  for (const std::string& bytes : failures) {
    const int linesBefore = CountLogLines("Cannot fetch");
    const WebReply reply = Fetch(bytes);
    EXPECT_FALSE(reply.Ok()) << &bytes - failures;
    EXPECT_EQ(reply.body, "");
    EXPECT_EQ(CountLogLines("Cannot fetch"), linesBefore + 1) << &bytes - failures;
  }
  CurlWebClient client;
  EXPECT_FALSE(Await(client.Get("file:///etc/passwd", 1s)).Ok());
  // The system completes the connection though nobody accepts it, so the client connects and then
  // waits for a reply in vain.
  const LoopbackSocket silent(SOCK_STREAM);
  EXPECT_THAT(Await(client.Get(UrlOf(silent), 100ms)).error, HasSubstr("Timeout"));
}

/// An HTTPS server on loopback for one connection, with a certificate of its own for 127.0.0.1, that serves the files
/// of its folder.
struct HttpsServer {
  explicit HttpsServer(const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) std::ofstream(folder.Path() / name) << text;
    const std::string serve = fmt::format(
        "cd {} && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout key -out cert 2>/dev/null && timeout 10 openssl s_server -WWW -naccept 1 -accept 127.0.0.1:0 "
        "-key key -cert cert 2>/dev/null",
        folder.Path().string());
    process.reset(popen(serve.c_str(), "r"));
    // Reads on until the server names the port it was given. If openssl fails, the output ends and
    // the port stays 0, which the tests check first.
    for (char line[200]; port == 0 && fgets(line, sizeof line, process.get());) {
      sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
    }
  }
  std::string Url(std::string_view file) const { return fmt::format("https://127.0.0.1:{}/{}", port, file); }
  std::string Certificate() const { return (folder.Path() / "cert").string(); }

  // Declared before the process and so destroyed after it: pclose waits for the server to end
  // before its folder goes.
  TempFolder folder;
  std::unique_ptr<FILE, int (*)(FILE*)> process{nullptr, pclose};
  int port = 0;
};

TEST(CurlWebClient, RefusesACertificateThatNobodyTrusts) {
  const HttpsServer server({});
  ASSERT_NE(server.port, 0);
  EXPECT_THAT(Await(CurlWebClient().Get(server.Url(""), 5s)).error, HasSubstr("certificate"));
}

TEST(WorldTimeAPI, TakesItsTimeFromAServiceOverHttps) {
  const HttpsServer server({{"time.json", WorldTimeAPI::Reply(local_days(2031y / 3 / 4) + 18h + 7min)}});
  ASSERT_NE(server.port, 0);
  Runtime runtime;
  Services::Provide<WebClient>(std::make_shared<CurlWebClient>(server.Certificate()));
  WorldTimeAPI* client = nullptr;
  Scene::Current().Spawn([&](Object& object) {
    client = &object.Add<WorldTimeAPI>();
    // Set while the object is still being spawned, before the component can ask at its usual
    // address.
    client->API_URL = server.Url("time.json");
  });
  // The reply comes in real time, not game time, so each frame also sleeps, for about five seconds
  // at most.
  for (int frame = 0; frame < 5000 && !client->IsTimeLodaed; ++frame) {
    runtime.RunFrame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(client->IsTimeLodaed);
  EXPECT_EQ(client->NewTime, "2031-03-04T18:07:00.0-04:00");
  // The clock time is kept as it was sent, with the offset of -04:00 not applied.
  EXPECT_EQ(ToString(client->_currentDateTime), "2031-03-04 18:07:00");
}

TEST(BackgroundJobs, NeitherAskingNorQuittingWaitsForASilentPeer) {
  const LoopbackSocket web(SOCK_STREAM), time(SOCK_DGRAM);
  std::promise<void> release;
  const auto start = steady_clock::now();
  // Each client dies at the end of its own line, so the time measured covers quitting as well as
  // asking.
  CurlWebClient().Get(UrlOf(web), 60s);
  UdpNtpClient(time.port).Ask("127.0.0.1", 60s);
  BackgroundJobs().Run([stuck = release.get_future().share()] { stuck.wait(); });
  EXPECT_LT(steady_clock::now() - start, 2s);
  release.set_value();
}

}  // namespace
}  // namespace tumbrelin
