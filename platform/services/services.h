#pragma once
// Everything the game reaches of the machine, handed to it by the program that runs it.

namespace platform {

class Storage;
class Sound;
class Links;
class Network;
class Ads;
class AppHost;

struct Services {
    Storage& storage;
    Sound& sound;
    Links& links;
    Network& network;
    Ads& ads;
    AppHost& app;
};

}  // namespace platform
