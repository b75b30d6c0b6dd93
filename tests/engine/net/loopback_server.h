#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace velmora {

// An HTTP server on a free loopback port, serving from its own thread while it lives.
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Routes may be added until `Start`, and for paths not yet asked for after it.
    void Route(const std::string& path, httplib::Server::Handler handler) {
        server_.Get(path, std::move(handler));
    }
    // The socket listens on return, so requests queue until the thread serves them.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop that comes before the loop runs is lost, and the loop then never ends: wait for it.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace velmora
