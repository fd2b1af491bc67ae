#pragma once

class GameShell;
class ServerClient;
class Session;
class Settings;
class SoundCues;

// Everything of the terminal a game works with: the signed-in state, the settings, the server, the sound cues and
// the window. The terminal hands it to each game it makes; every part outlives the games.
struct GameHost
{
    Session &session;
    Settings &settings;
    ServerClient &server;
    SoundCues &sounds;
    GameShell &shell;
};
