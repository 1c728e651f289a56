{
  "name": "soundEffect",
  "components": [{"$type": "AudioSource", "playOnAwake": false}]
}
