"""A speech server for the screen reader that speaks into a file: each
utterance is a line of $SPEECH_LOG, as it would have been spoken, so that a
test reads what a user would hear with no audio device and no speech daemon."""
import os

from gi.repository import GLib
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._active is not None:
            SpeechServer._active.shutdown()

    def __init__(self):
        super().__init__()
        self._log = open(os.environ["SPEECH_LOG"], "a", buffering=1, encoding="utf-8")

    def _say(self, text):
        text = " ".join(str(text).split())
        if text:
            self._log.write(text + "\n")

    def getInfo(self):
        return ["Speech log", "speech-log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text is not None:
            self._say(text)

    def speakCharacter(self, character, acss=None):
        self._say(character)

    def speakKeyEvent(self, event, acss=None):
        self._say(event.getKeyName())

    # One utterance at a time from the main loop, each reported spoken
    # whole, as a speech daemon reports it.
    def sayAll(self, utteranceIterator, progressCallback):
        GLib.idle_add(self._sayNext, utteranceIterator, progressCallback)

    def _sayNext(self, utterances, progressCallback):
        try:
            context, _ = next(utterances)
        except StopIteration:
            return False
        self._say(context.utterance)
        context.currentOffset = context.endOffset
        progressCallback(context.copy(), speechserver.SayAllContext.COMPLETED)
        return True

    def stop(self):
        pass

    def shutdown(self):
        self._log.close()
        SpeechServer._active = None

    def reset(self, text=None, acss=None):
        pass
