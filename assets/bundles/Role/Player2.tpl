{
 "name": "Player2",
 "layer": 8,
 "components": [
  {
   "$type": "CapsuleCollider",
   "center": [
    0,
    0.45,
    0
   ],
   "radius": 0.42,
   "height": 0.95,
   "direction": 1
  },
  {
   "$type": "PlayerAttributes",
   "idleAnim": "idle",
   "moveAnim": "walk",
   "workAnim": "work",
   "moveSpeed": 1.4,
   "rotateSpeed": 360,
   "normalizedTransitionDuration": 1.5,
   "moveSpeedSmoothing": 10,
   "capsuleCollider": {
    "$ref": "",
    "component": "CapsuleCollider"
   }
  },
  {
   "$type": "Player",
   "initState": 1
  }
 ],
 "children": [
  {
   "name": "graphic",
   "rotation": [
    0,
    180,
    0
   ],
   "scale": [
    1.3,
    1.3,
    1.3
   ]
  }
 ]
}
