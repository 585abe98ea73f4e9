# Generates Quellar's placeholder sounds: 16-bit mono 22050 Hz, from sines and envelopes.
import math, struct, wave, sys, os
RATE = 22050
out = sys.argv[1]

def write(name, samples):
    with wave.open(os.path.join(out, name + ".wav"), "wb") as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))

def tone(freq, seconds, volume=0.5, attack=0.005, release=None, sweep_to=None):
    n = int(seconds * RATE); release = seconds * 0.6 if release is None else release
    phase = 0.0; samples = []
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq + (sweep_to - freq) * t / seconds
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if t > seconds - release:
            env *= max(0.0, (seconds - t) / release)
        samples.append(volume * env * math.sin(phase))
    return samples

write("ui_click", tone(1400, 0.05, 0.45, attack=0.002, release=0.04))
write("pop", tone(900, 0.12, 0.5, sweep_to=300))
write("coin", tone(1320, 0.08, 0.4, release=0.02) + tone(1760, 0.22, 0.4))
write("level_up", sum((tone(f, 0.1, 0.4, release=0.03) for f in (523.25, 659.25, 783.99)), []) + tone(1046.5, 0.35, 0.4))
# Loops: whole cycles of every partial, no envelope, so the end meets the start.
def loop(partials, seconds, volume):
    n = int(seconds * RATE)
    return [volume * sum(a * math.sin(2 * math.pi * f * i / RATE) for f, a in partials) for i in range(n)]
write("beam_loop", loop([(110, 0.6), (220, 0.25), (330, 0.15)], 1.0, 0.35))
melody = [392.0, 440.0, 523.25, 440.0, 392.0, 329.63, 293.66, 329.63]
music = []
for f in melody:
    music += tone(f, 0.25, 0.25, attack=0.01, release=0.12)
write("music_loop", music)
